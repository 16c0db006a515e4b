#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXMVPorPropsGiftsView.h"
#include "os/ui/Driver.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"

namespace kx::test {

/// A gift center of either layout opened straight on one of its pages against the sandbox, and what
/// it did: the close block's flags and the menus that its pages asked the props entry for.
class GiftPageTest : public PropsClientTest {
public:
    GiftPageTest();
    ~GiftPageTest() override;
    using PropsClientTest::advance;
    using PropsClientTest::settle;

    /// Opens the center on that layout at the entry of `menu`, and lets its page load.
    void open(bool landscape, const std::string& menu, int64_t subIndex = 0);
    /// The same on a screen of that size, whose shape picks the layout.
    void openOn(os::Size screen, const std::string& menu, int64_t subIndex = 0);
    KXGiftsWindow& center() const { return *center_; }
    bool isOpen() const { return center_ && center_->superview() && !center_->isClosed(); }
    /// The page on show, as a T; null when it is another.
    template <class T>
    std::shared_ptr<T> page() const {
        return std::dynamic_pointer_cast<T>(center_->pageHost().page());
    }
    /// Reloads the page as the container does after event 1.
    void reload();
    /// Lists the sub-pages of menu 9 in the boot index's extra list.
    static void listSubPages(std::vector<std::string> ids);

    bool landscape = true;
    std::vector<int64_t> closeFlags;
    std::vector<int64_t> openedMenus;

private:
    std::shared_ptr<KXGiftsWindow> center_;
};

}  // namespace kx::test
