/*
 * Creates the menu view and gives it a strip sized for 96 x 41 unit tabs, scaled from the portrait
 * canvas.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallMenuView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"

namespace kx {

std::shared_ptr<KXPorMallMenuView> KXPorMallMenuView::withStrip() {
    const double s = kit::scaleOf(kit::Canvas::portrait);
    const auto menu = os::ui::make<KXPorMallMenuView>();
    menu->setCollectionView(makeStrip({96 * s, 41 * s}, 2 * s));
    return menu;
}

}  // namespace kx
