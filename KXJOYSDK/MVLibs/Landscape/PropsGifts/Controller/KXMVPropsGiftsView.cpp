#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "os/foundation/Text.h"

namespace kx {

namespace {

bool hasSubMenu(int64_t menu) {
    return menu == 3 || menu == 4 || menu == 5 || menu == 9;
}

}  // namespace

KXMVPropsGiftsView::Places KXMVPropsGiftsView::places() const {
    return {{{78, 8, 570, 367}, {.backgroundImage = "KXJOYSDK.bundle/gifts/bg_supergifts"}},
            {{5, 80, 101, 295}},
            {{577, 28, 60, 60}, {.backgroundImage = "KXJOYSDK.bundle/gifts/main_close"}}};
}

void KXMVPropsGiftsView::bindSubMenu(const KXMVMenuItem& item, const MDict& data, int64_t subIndex) {
    if (!hasSubMenu(os::text::integerValue(item.menu_id))) {
        removeSubMenu();
        setLastindex(0);
        return;
    }
    const auto info = KXPropsPageCell::pageModel<KXMVPropsModel>(data, item.menu_id).menu_info;
    // A menu without sub-pages this time takes away the drop-down of the one before.
    if (info.list.empty()) {
        removeSubMenu();
        setLastindex(0);
        return;
    }
    const bool same = lastMenu() && lastMenu()->menu_id == item.menu_id;
    // Menu 9's rows are the boot index's, which may have changed; a privilege menu keeps its own.
    if (!same || item.menu_id == "9") subMenuView().setMenuInfoModel(info, item, subIndex);
    setSubMenuViewWithItem(item, info);
}

void KXMVPropsGiftsView::setSubMenuViewWithItem(const KXMVMenuItem& item, const Menu_Info& info) {
    const auto menu = os::text::integerValue(item.menu_id);
    const auto* picture = menu == 2 || menu == 4 || menu == 7 ? "bg_dis_expand" : "bg_expand";
    // Another entry's page forgets the sub-page.
    if (!placeSubMenu(item, info.list.size(), picture)) setLastindex(0);
}

}  // namespace kx
