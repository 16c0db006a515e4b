#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftsWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXLanCenterView.h"

namespace kx {

/// The landscape gift center: its drop-down lists the sub-pages of menus 3, 4, 5 and 9.
class KXMVPropsGiftsView : public KXLanCenterView<KXGiftsWindow> {
public:
    /// Places the drop-down under the open entry's row, or hides or takes it away.
    void setSubMenuViewWithItem(const KXMVMenuItem& item, const Menu_Info& info);

protected:
    Places places() const override;
    void subMenuPicked(int64_t row) override { rebindFromCache(row); }
    void bindMenuAtOpening(std::vector<KXMVMenuItem> list, int64_t index) override {
        propsMenuVC().bindMeniWithArray1(std::move(list), index);
    }
    void rebindMenu(std::vector<KXMVMenuItem> list, int64_t index) override {
        propsMenuVC().bindMeniWithArray(std::move(list), index);
    }
    void bindSubMenu(const KXMVMenuItem& item, const MDict& data, int64_t subIndex) override;
};

}  // namespace kx
