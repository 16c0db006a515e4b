#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "os/foundation/Text.h"

namespace kx {

namespace {

bool isPrivilegeMenu(int64_t menu) {
    return menu >= 3 && menu <= 5;
}

}  // namespace

KXMVPropsDiscountView::Places KXMVPropsDiscountView::places() const {
    return {{{78, 8, 570, 367}, {.backgroundImage = "KXJOYSDK.bundle/gifts/bg_superdiscount"}},
            {{10, 80, 96, 295}},
            {{587, 38, 60, 60}, {.backgroundImage = "KXJOYSDK.bundle/gifts/main_close"}}};
}

void KXMVPropsDiscountView::bindSubMenu(const KXMVMenuItem& item, const MDict& data, int64_t subIndex) {
    const auto menu = os::text::integerValue(item.menu_id);
    std::size_t count = 0;
    // The rows of every bind: a reload after a claim or a payment brings the levels' locks as they are now.
    if (isPrivilegeMenu(menu)) {
        const auto info = KXPropsPageCell::pageModel<KXMVPropsModel>(data, item.menu_id).menu_info;
        count = info.list.size();
        if (count > 0) subMenuView().setMenuInfoModel(info, item, subIndex);
    } else if (item.menu_id == kSeasonPass) {
        const auto pass = KXPropsPageCell::pageModel<KXMVWarOrderModel>(data, item.menu_id);
        count = pass.editionNumberList.size();
        if (count > 0) subMenuView().setWarOrderModel(pass, item, subIndex);
    }
    // Without levels or editions there is nothing to pick: no drop-down with the rows of another bind.
    if (count == 0) {
        removeSubMenu();
        setLastindex(0);
        return;
    }
    setSubMenuViewWithItem(item, count);
}

void KXMVPropsDiscountView::setSubMenuViewWithItem(const KXMVMenuItem& item, std::size_t count) {
    const auto menu = os::text::integerValue(item.menu_id);
    placeSubMenu(item, count, menu == 3 ? "bg_expand" : "bg_dis_expand");
}

}  // namespace kx
