#pragma once

#include <vector>

#include "os/web/PageDriver.h"
#include "tests/KXJOYSDK/Gifts/GiftPageTest.h"

namespace kx::test {

/// The customer-service page of either layout on the sandbox's service site.
class KefuCenterTest : public GiftPageTest {
public:
    /// The page's web view; null when another page shows.
    std::shared_ptr<os::web::WebView> web() const;
    os::web::PageDriver site() const { return os::web::PageDriver(web()); }
    /// Every reply the present page was given, decoded.
    std::vector<os::Json> replies();
    /// The user-info message's data, decrypted.
    os::Json decrypt(const os::Json& data) const;
    /// The page's daily-gift corner.
    std::shared_ptr<os::ui::Button> corner() const;
};

}  // namespace kx::test
