#pragma once

#include <functional>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXDiscountWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVGiftsMenuController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVRightBaseController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVMenuSubView.h"

namespace kx {

/// The landscape discount center: the menu column at the left of the panel, with the drop-down of the
/// privilege levels of menus 3, 4 and 5 and the season pass's editions under its open entry, and the
/// page on the background at the right. A close from outside leaves the pop-up queue waiting.
class KXMVPropsDiscountView : public KXTwin<KXDiscountWindow, KXLandscapeTwin> {
public:
    /// Run at every close.
    void setCloseBlock(std::function<void()> block) {
        setPropsCloseBlock([block = std::move(block)](int64_t) {
            if (block) block();
        });
    }

    /// Made on first use, with the selection callback.
    KXMVGiftsMenuController& propsMenuVC();
    KXPropsMenu& propsMenu() override { return propsMenuVC(); }
    KXMVRightBaseController& rightDataVC() { return static_cast<KXMVRightBaseController&>(pageHost()); }
    /// The drop-down's background and the drop-down, made on first use.
    const std::shared_ptr<os::ui::ImageView>& bgImage();
    KXMVMenuSubView& subMenuView();
    const std::shared_ptr<os::ui::Button>& closeButton() const { return closeButton_; }

    /// Places the drop-down of `count` rows under the open entry's row, or hides or takes it away.
    void setSubMenuViewWithItem(const KXMVMenuItem& item, std::size_t count);

protected:
    void didCreate() override;
    os::Rect panelFrame(os::Size screen) const override { return letterboxFrame(screen); }
    std::shared_ptr<KXGiftPageHost> makeHost() override;
    void placeVersion(os::ui::Label& label) const override;
    void setMenuUserInfo(const KXJSuperRoleModel& role) override { propsMenuVC().setUserInfo(role); }
    void bindMenuAtOpening(std::vector<KXMVMenuItem> list, int64_t index) override {
        propsMenuVC().bindMeniWithArray(std::move(list), index);
    }
    void rebindMenu(std::vector<KXMVMenuItem> list, int64_t index) override {
        propsMenuVC().rebindKeepingDropDown(std::move(list), index);
    }
    void bindSubMenu(const KXMVMenuItem& item, const MDict& data, int64_t subIndex) override;
    bool dismissServesQueue() const override { return false; }

private:
    void removeSubMenu();

    std::shared_ptr<KXMVGiftsMenuController> propsMenuVC_;
    std::shared_ptr<os::ui::ImageView> bgImage_;
    std::shared_ptr<KXMVMenuSubView> subMenuView_;
    std::shared_ptr<os::ui::Button> closeButton_;
};

}  // namespace kx
