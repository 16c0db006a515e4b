#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXMVPorPropsGiftsView.h"
#include "os/ui/Driver.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"

namespace kx::test {

/// A gift center of either layout whose list holds the countdown and purchase pages (menus 2, 6 and 7,
/// which will sit in the discount center's list), against the sandbox. The props entry's delegate
/// records each order that the center hands to the game.
class CountdownCenterTest : public PropsClientTest {
public:
    /// On a screen of that size.
    explicit CountdownCenterTest(os::Size screen);

    bool landscape() const { return landscape_; }
    /// Opens the center on that menu.
    void open(const std::string& menu, int64_t subIndex = 0);
    /// The page on show, as the class of that layout.
    template <class Landscape, class Portrait, class Visit>
    void withPage(Visit visit) {
        if (landscape()) {
            const auto page = std::dynamic_pointer_cast<Landscape>(center->pageHost().page());
            ASSERT_NE(page, nullptr);
            visit(*page);
        } else {
            const auto page = std::dynamic_pointer_cast<Portrait>(center->pageHost().page());
            ASSERT_NE(page, nullptr);
            visit(*page);
        }
    }
    std::string shownMenu() const;
    /// Taps the menu entry with that caption.
    void tapMenu(std::string_view caption);
    /// Changes the menu's fixture from now on.
    void patchMenu(const std::string& menu, const os::Json& changes);
    size_t menuRequests() const { return server.requests("/newmenu/index").size(); }
    /// The running countdowns of a menu.
    std::vector<std::string> keysOf(const std::string& menu) const;
    /// The SDK server's record of a paid order for the props order, as the platform leaves it once the
    /// channel has taken the money; then the props entry's notice of the payment.
    void pay(const std::string& propsOrderId);
    /// The row of the page's tables that shows the text.
    os::ui::ViewPtr rowShowing(std::string_view text) const { return os::ui::driver::cellShowing(text, center); }

    // Fixture rows with the sandbox's icons.
    os::Json item(const std::string& name, const std::string& mid, int64_t amount = 1) const;
    /// A limited-purchase good.
    os::Json good(const std::string& id, const std::string& name, int64_t lostTime, int64_t isBuy = 0,
                  os::Json items = nullptr) const;
    /// A cumulative-recharge tab and one of its tiers.
    os::Json tab(const std::string& id, const std::string& title, int64_t refreshTime, os::Json tiers) const;
    os::Json tier(const std::string& fullID, const std::string& title, int64_t isOpen, int64_t isGet) const;

    std::shared_ptr<KXGiftsWindow> center;
    std::vector<std::string> orders;

private:
    class Recorder;
    bool landscape_;
    std::shared_ptr<Recorder> recorder_;
};

/// In both layouts.
class CountdownPagesTest : public CountdownCenterTest, public testing::WithParamInterface<bool> {
public:
    CountdownPagesTest();
};

/// "landscape", "portrait".
std::string layoutName(const testing::TestParamInfo<bool>& info);

}  // namespace kx::test
