#pragma once

#include "KXJOYSDK/MVLibs/Main/Manager/KXH5Entity.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "os/web/PageDriver.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"

namespace kx::test {

/// The H5 shop after a role report, with the sandbox as its site.
class H5ShopTest : public RoadTest {
protected:
    H5ShopTest();

    KXH5Entity& shop = KXH5Entity::sharedInstance();
    KXMVTool& tool = KXMVTool::sharedInstance();

    /// Opens the shop through the props entry on the page of the menu number.
    void open(int64_t menu = 0);
    std::shared_ptr<os::web::WebView> web() { return shop.wkWebView(); }
    os::web::PageDriver page() { return os::web::PageDriver(web()); }
    size_t count(std::string_view path) const { return server.requests(path).size(); }
    /// Whether the shop covers the game.
    bool covers();

    /// Every reply the present page was given, decoded.
    std::vector<os::Json> replies();
    /// The user-info message's data, decrypted.
    os::Json decrypt(const os::Json& data) const;

    /// The "isopen" values posted since the last call.
    std::vector<std::string> takeIsOpen() { return std::exchange(isOpen_, {}); }

private:
    std::vector<std::string> isOpen_;
    os::foundation::NotificationCenter::Token isOpenObserver_;
};

}  // namespace kx::test
