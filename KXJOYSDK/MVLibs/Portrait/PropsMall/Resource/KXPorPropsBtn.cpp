/*
 * Shows one item as an icon with an amount badge and a name, and fits the last two to their texts.
 * `didCreate` builds the parts from the layout once, and `setModel` may then run again for another
 * item, since it works out both frames afresh each time.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorPropsBtn.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

using PorPropsBtnPart = KXMVItemTile::Part;

constexpr kit::Style kBadgeStyle{.fontName = KXMVItemTile::kFont,
                                 .fontSize = 8,
                                 .textColor = Color::white(),
                                 .alignment = TextAlignment::Center,
                                 .backgroundColor = Color::black(0.3),
                                 .cornerRadius = 2,
                                 .lines = 0};

const kit::Layout<PorPropsBtnPart> kPorPropsBtnLayout(kit::Canvas::portrait,
                                                      {{PorPropsBtnPart::iconBg, {{3, 0, 46, 46}}},
                                                       {PorPropsBtnPart::icon, {{0, 0, 46, 46}}},
                                                       {PorPropsBtnPart::num, {{0, 0, 18, 10}, kBadgeStyle}},
                                                       {PorPropsBtnPart::maskingIcon, {{0, 0, 46, 46}}},
                                                       {PorPropsBtnPart::name,
                                                        {{0, 46, 52, 10}, KXMVItemTile::kNameStyle}}});

}  // namespace

void KXPorPropsBtn::didCreate() {
    KXMVItemTile::didCreate();
    build(kPorPropsBtnLayout, kit::bundlePath(kit::ImageFolder::portrait, "bg_propsicon"));
    // The mask is one of the parts that `build` creates, so it can be hidden only after that call.
    maskingIcon()->setHidden(true);
    setUserInteractionEnabled(false);
}

void KXPorPropsBtn::setModel(const Items& row) {
    model_ = row;
    // Has to come before the measuring below, which reads the texts that the labels hold at that
    // moment.
    showRow(row);

    const double s = kit::scaleOf(kit::Canvas::portrait);
    // An unlimited height lets a long name wrap onto more lines, and rounding up keeps a fraction
    // of a point from cutting off the last one.
    const double nameHeight =
        std::ceil(name()->sizeThatFits({52 * s, std::numeric_limits<double>::infinity()}).height);
    name()->setFrame({0, 46 * s, 46 * s, nameHeight + 2 * s});
    const double textWidth =
        std::ceil(num()->sizeThatFits({44, std::numeric_limits<double>::infinity()}).width);
    // The badge is the text plus 6 units, at most 52, and its right edge stays at 45 units so that
    // it grows to the left. At scale 1 a text 11 wide gives a badge of 17 that starts at 28.
    const double badge = std::min(textWidth + 6 * s, 52 * s);
    num()->setFrame({45 * s - badge, 34 * s, badge, 10 * s});
}

}  // namespace kx
