#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorGiftsMenuView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"

namespace kx {

namespace {

/// A tab, in portrait design units.
constexpr os::Size kTab{55, 36};
/// Between two tabs, in points at every size.
constexpr double kTabSpacing = 2;

}  // namespace

std::shared_ptr<KXPorGiftsMenuView> KXPorGiftsMenuView::withStrip() {
    const double s = kit::scaleOf(kit::Canvas::portrait);
    const auto menu = os::ui::make<KXPorGiftsMenuView>();
    menu->setCollectionView(makeStrip({kTab.width * s, kTab.height * s}, kTabSpacing));
    return menu;
}

}  // namespace kx
