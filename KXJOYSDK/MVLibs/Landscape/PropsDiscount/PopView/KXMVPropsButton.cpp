/*
 * Binds an item row to a tile and then fits the name and the count badge to their text. setModel
 * works with the scale and orientation of now, bindModel with the portrait scale whatever the
 * orientation. In both, showRow comes before the frames, because the measurements depend on the
 * text it puts in.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

namespace {

using PropsButtonPart = KXMVItemTile::Part;

constexpr double kBadgeMaxWidth = 40;

// Either layout, each by its own scale.
const kit::Layout<PropsButtonPart> kPropsButtonLayout(
    kit::Canvas::current, {{PropsButtonPart::iconBg, {{8, 0, 40, 40}}},
                           {PropsButtonPart::icon, {{4, 4, 32, 32}}},
                           {PropsButtonPart::num, {{0, 28, 37, 10}, KXMVPropsButton::kBadgeStyle}},
                           {PropsButtonPart::maskingIcon, {{0, 0, 40, 40}}},
                           {PropsButtonPart::name, {{0, 40, 50, 10}, KXMVPropsButton::kNameStyle}}});

}  // namespace

void KXMVPropsButton::didCreate() {
    KXMVItemTile::didCreate();
    build(kPropsButtonLayout, kit::bundlePath(kit::ImageFolder::gifts, "time_ptopsbg"));
    maskingIcon()->setHidden(true);
}

void KXMVPropsButton::setModel(const Items& row) {
    model_ = row;
    // Unhidden before showRow, so that whatever showRow decides about the badge stands.
    num()->setHidden(false);
    showRow(row);

    const double s = kit::scaleOf(kit::Canvas::current);
    const double measureWidth = kit::isLandscape(kit::Canvas::current) ? 50 : 56;
    name()->setFrame({0, 40 * s, 56 * s, nameHeight(measureWidth * s, 1)});
    // The left edge moves by the text's width alone, so that a badge that is not capped ends at 40.
    const double text = badgeTextWidth();
    // A text 10 wide gives a badge from 24 to 40. At 34 wide it reaches the cap, from 0 to 40;
    // beyond that only the left edge still moves, so a text of 40 runs from -6 to 34.
    num()->setFrame(os::Rect{34 - text, 28, std::min(text + 6, kBadgeMaxWidth), 10}.scaled(s));
}

void KXMVPropsButton::bindModel(const Items& row) {
    model_ = row;
    num()->setHidden(false);
    showRow(row);

    const double s = kit::scaleOf(kit::Canvas::portrait);
    // Measured at the same 48 units that the frame gets, so the height fits the wrapping; 2 + 48
    // ends at 50, the right edge of the name in the layout.
    name()->setFrame({2 * s, 40 * s, 48 * s, nameHeight(48 * s, 5)});
    const double text = badgeTextWidth();
    num()->setFrame({(34 - text) * s, 28 * s, std::min(text + 6, kBadgeMaxWidth) * s, 10});
}

}  // namespace kx
