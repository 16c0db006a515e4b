#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXDiscountWindow.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorContentViewController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorGiftsMenuView.h"

namespace kx {

/// The portrait discount center: a strip of menu tabs at the top, the page on the panel below it, and
/// the close button under the background's bottom left corner. Its pages carry their own level and
/// edition menus; a page's recharge event closes it with flag 1 and nothing more, and a close from
/// outside serves the pop-up queue as the close button does.
class KXPorPropsDiscountView : public KXTwin<KXDiscountWindow, KXPortraitTwin> {
public:
    /// Made on first use, with the selection callback.
    KXPorGiftsMenuView& propsMenuView();
    KXPropsMenu& propsMenu() override { return propsMenuView(); }
    KXPorContentViewController& dataVC() { return static_cast<KXPorContentViewController&>(pageHost()); }
    const std::shared_ptr<os::ui::Button>& closeButton() const { return closeButton_; }

protected:
    void didCreate() override;
    os::Rect panelFrame(os::Size screen) const override { return letterboxFrame(screen); }
    std::shared_ptr<KXGiftPageHost> makeHost() override;
    void placeVersion(os::ui::Label& label) const override;
    void setMenuUserInfo(const KXJSuperRoleModel& role) override { propsMenuView().setUserInfo(role); }
    void bindMenuAtOpening(std::vector<KXMVMenuItem> list, int64_t index) override {
        propsMenuView().bindMeniWithArray(std::move(list), index);
    }
    void rebindMenu(std::vector<KXMVMenuItem> list, int64_t index) override {
        propsMenuView().bindMeniWithArray(std::move(list), index);
    }
    bool dismissServesQueue() const override { return true; }

private:
    std::shared_ptr<KXPorGiftsMenuView> propsMenuView_;
    std::shared_ptr<os::ui::Button> closeButton_;
};

}  // namespace kx
