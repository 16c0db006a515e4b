/*
 * Assembles the portrait mall window and dresses it for the current menu. The panel picture holds
 * the title, the pages, the menu strip and the tip, and `didCreate` adds them in that order.
 * `makeMenu` and `makeHost` supply the portrait versions of the strip and the page host, and
 * `bindLook` changes the title art and the tip with the menu number.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorPropsMallView.h"

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "os/foundation/Text.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PorPropsMallPart { mainBg, titleBg, pages, menu, topTip, close, version };

const kit::Layout<PorPropsMallPart> kPorPropsMallLayout(
    kit::Canvas::portrait,
    {{PorPropsMallPart::mainBg,
      {{0, 42, 375, 545}, {.backgroundImage = "KXJOYSDK.bundle/portrait/bgcon_supermall"}}},
     {PorPropsMallPart::titleBg,
      {{0, 12, 215, 86}, {.backgroundImage = "KXJOYSDK.bundle/portrait/por_shoptitlebg"}}},
     {PorPropsMallPart::pages, {{0, 118, 375, 445}}},
     {PorPropsMallPart::menu, {{36, 77, 309, 41}}},
     {PorPropsMallPart::topTip,
      {{210, 42, 140, 45},
       {.fontName = "FZCuYuan-M03S",
        .fontSize = 8,
        .textColor = Color::rgb(218, 214, 211),
        .alignment = TextAlignment::Left,
        .lines = 0}}},
     {PorPropsMallPart::close,
      {{0, 601, 66, 66}, {.backgroundImage = "KXJOYSDK.bundle/portrait/main_hallclose"}}},
     // x from the right, y from the bottom
     {PorPropsMallPart::version, {{70, 15, 60, 15}}}});

}  // namespace

void KXPorPropsMallView::didCreate() {
    KXTwin::didCreate();
    mainBg_ = kit::image(*this, kPorPropsMallLayout[PorPropsMallPart::mainBg]);
    // The pages and the menu strip are children of this picture, so it has to accept touches for
    // them to receive any.
    mainBg_->setUserInteractionEnabled(true);
    titleBg_ = kit::image(*mainBg_, kPorPropsMallLayout[PorPropsMallPart::titleBg]);
    // `dataVC()` and `menu()` cast without a check, which holds as long as `makeHost` and
    // `makeMenu` below return exactly the portrait classes.
    const auto& pages = dataVC().view();
    pages->setFrame(kPorPropsMallLayout[PorPropsMallPart::pages].frame);
    mainBg_->addSubview(pages);
    const auto& strip = menu().view();
    strip->setFrame(kPorPropsMallLayout[PorPropsMallPart::menu].frame);
    mainBg_->addSubview(strip);
    topTipLabel_ = kit::label(*mainBg_, kPorPropsMallLayout[PorPropsMallPart::topTip]);
    // Belongs to the window and not to the panel: the panel ends at 42 + 545 = 587 units and the
    // button starts at 601.
    closeButton_ = kit::button(*this, kPorPropsMallLayout[PorPropsMallPart::close]);
    closeButton_->addAction(weakAction(this, &KXPorPropsMallView::closeClick));
}

os::Rect KXPorPropsMallView::panelFrame(os::Size screen) const {
    return letterboxFrame(screen);
}

std::shared_ptr<KXMallMenu> KXPorPropsMallView::makeMenu() {
    return KXPorMallMenuView::withStrip();
}

std::shared_ptr<KXPropsPageHost> KXPorPropsMallView::makeHost() {
    return make<KXPorMallContentController>();
}

// Menus 11 to 15 get their tip from `rule_1` of the page header; 14 and 15 have title art of their
// own and 11 to 13 share the shop title. Another number, such as 16, gets the shop title and
// returns before the tip label is touched.
void KXPorPropsMallView::bindLook(const std::string& menu, const MDict& data) {
    const auto number = os::text::integerValue(menu);
    if (number < 11 || number > 15) {
        titleBg_->setImage(kit::bundleImage(imageFolder(), "por_shoptitlebg"));
        return;
    }
    topTipLabel_->setAttributedText(
        KXMVDataFormat::attContentText(KXPropsPageCell::pageHeader(data, menu).rule_1));
    titleBg_->setImage(kit::bundleImage(imageFolder(), number == 14   ? "por_tqtitlebg"
                                                       : number == 15 ? "por_bugtitlebg"
                                                                      : "por_shoptitlebg"));
}

void KXPorPropsMallView::placeVersion(Label& label) const {
    const auto place = kPorPropsMallLayout[PorPropsMallPart::version].frame;
    // The layout's x and y are distances from the right and bottom edges. In a 375 x 667 window at
    // scale 1 the label lands at 305, 652, which leaves 10 units free on its right and none below.
    // The window needs its final size before this runs.
    label.setFrame({width() - place.x, height() - place.y, place.width, place.height});
    label.setTextAlignment(TextAlignment::Right);
}

}  // namespace kx
