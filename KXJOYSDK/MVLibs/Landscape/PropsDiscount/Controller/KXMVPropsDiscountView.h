#pragma once

#include <functional>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXDiscountWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXLanCenterView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVGiftsMenuController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVRightBaseController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVMenuSubView.h"

namespace kx {

/// The landscape discount center: the menu column at the left of the panel, with the drop-down of the
/// privilege levels of menus 3, 4 and 5 and the season pass's editions under its open entry, and the
/// page on the background at the right. A close from outside leaves the pop-up queue waiting.
class KXMVPropsDiscountView : public KXLanCenterView<KXDiscountWindow> {
public:
    /// Run at every close.
    void setCloseBlock(std::function<void()> block) {
        setPropsCloseBlock([block = std::move(block)](int64_t) {
            if (block) block();
        });
    }

    /// Places the drop-down of `count` rows under the open entry's row, or hides or takes it away.
    void setSubMenuViewWithItem(const KXMVMenuItem& item, std::size_t count);

protected:
    Places places() const override;
    void subMenuPicked(int64_t row) override { dropDownPicked(row); }
    void bindMenuAtOpening(std::vector<KXMVMenuItem> list, int64_t index) override {
        propsMenuVC().bindMeniWithArray(std::move(list), index);
    }
    void rebindMenu(std::vector<KXMVMenuItem> list, int64_t index) override {
        propsMenuVC().rebindKeepingDropDown(std::move(list), index);
    }
    void bindSubMenu(const KXMVMenuItem& item, const MDict& data, int64_t subIndex) override;
    bool dismissServesQueue() const override { return false; }
};

}  // namespace kx
