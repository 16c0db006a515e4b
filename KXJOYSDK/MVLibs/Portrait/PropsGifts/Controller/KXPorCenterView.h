#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsTwinView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorContentViewController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorGiftsMenuView.h"

namespace kx {

/// The portrait layout of the gift and discount centers over the center's `Core`: a strip of menu tabs
/// at the top, the page on the panel below it, and the close button under the background's bottom left
/// corner. The centers differ in their background's place and picture.
template <class Core>
class KXPorCenterView : public KXTwin<Core, KXPortraitTwin> {
public:
    /// Made on first use, with the selection callback.
    KXPorGiftsMenuView& propsMenuView();
    KXPropsMenu& propsMenu() override { return propsMenuView(); }
    KXPorContentViewController& dataVC() { return static_cast<KXPorContentViewController&>(this->pageHost()); }
    const std::shared_ptr<os::ui::Button>& closeButton() const { return closeButton_; }

protected:
    /// The background's frame and picture, in design units.
    virtual kit::Place backgroundPlace() const = 0;

    void didCreate() override;
    os::Rect panelFrame(os::Size screen) const override { return this->letterboxFrame(screen); }
    std::shared_ptr<KXGiftPageHost> makeHost() override;
    void placeVersion(os::ui::Label& label) const override;
    void setMenuUserInfo(const KXJSuperRoleModel& role) override { propsMenuView().setUserInfo(role); }
    void bindMenuAtOpening(std::vector<KXMVMenuItem> list, int64_t index) override {
        propsMenuView().bindMeniWithArray(std::move(list), index);
    }
    void rebindMenu(std::vector<KXMVMenuItem> list, int64_t index) override {
        propsMenuView().bindMeniWithArray(std::move(list), index);
    }

private:
    std::shared_ptr<KXPorGiftsMenuView> propsMenuView_;
    std::shared_ptr<os::ui::Button> closeButton_;
};

}  // namespace kx
