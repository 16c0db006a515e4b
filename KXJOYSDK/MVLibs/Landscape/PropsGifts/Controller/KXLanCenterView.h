#pragma once

#include <cstddef>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVGiftsMenuController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVRightBaseController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVMenuSubView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsTwinView.h"

namespace kx {

/// The landscape layout of the gift and discount centers over the center's `Core`: the menu column at
/// the left of the panel, with a drop-down of sub-pages under its open entry, and the page on the
/// background at the right. The centers differ in the places of the background, the column and the
/// close button, in which menus have a drop-down and in what a pick of a sub-page does.
template <class Core>
class KXLanCenterView : public KXTwin<Core, KXLandscapeTwin> {
public:
    /// Made on first use, with the selection callback.
    KXMVGiftsMenuController& propsMenuVC();
    KXPropsMenu& propsMenu() override { return propsMenuVC(); }
    KXMVRightBaseController& rightDataVC() { return static_cast<KXMVRightBaseController&>(this->pageHost()); }
    /// The drop-down's background and the drop-down, made on first use.
    const std::shared_ptr<os::ui::ImageView>& bgImage();
    KXMVMenuSubView& subMenuView();
    const std::shared_ptr<os::ui::Button>& closeButton() const { return closeButton_; }

protected:
    struct Places {
        kit::Place background, menu, close;
    };
    /// In design units.
    virtual Places places() const = 0;
    /// The player picked sub-page `row` in the drop-down.
    virtual void subMenuPicked(int64_t row) = 0;

    void didCreate() override;
    os::Rect panelFrame(os::Size screen) const override { return this->letterboxFrame(screen); }
    std::shared_ptr<KXGiftPageHost> makeHost() override;
    void placeVersion(os::ui::Label& label) const override;
    void setMenuUserInfo(const KXJSuperRoleModel& role) override { propsMenuVC().setUserInfo(role); }

    /// Places the drop-down of `rows` rows under the open entry's row on the background `picture`, or
    /// hides it for the entry of the page on show; for another entry takes it away and answers false.
    bool placeSubMenu(const KXMVMenuItem& item, std::size_t rows, std::string_view picture);
    void removeSubMenu();

private:
    std::shared_ptr<KXMVGiftsMenuController> propsMenuVC_;
    std::shared_ptr<os::ui::ImageView> bgImage_;
    std::shared_ptr<KXMVMenuSubView> subMenuView_;
    std::shared_ptr<os::ui::Button> closeButton_;
};

}  // namespace kx
