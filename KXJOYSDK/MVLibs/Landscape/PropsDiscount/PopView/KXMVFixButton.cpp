/*
 * Draws a gift tile whose look depends on its row's state. didCreate() builds the subviews from
 * the orientation's table; setModel() then stores the row, fills in the texts, places name and
 * badge by the size of those texts, and picks the frame image, badge and mask. bindModel() is a
 * second pass over a tile already bound: it places everything afresh at the portrait scale and
 * leaves the stored row and the state's look as they are.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVFixButton.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

using FixButtonPart = KXMVItemTile::Part;

// Copies the shared badge style and changes only the size, so a new colour or corner radius there
// reaches the portrait badge too.
constexpr kit::Style kSmallBadgeStyle = [] {
    auto style = KXMVFixButton::kBadgeStyle;
    style.fontSize = 6;
    return style;
}();

// The small form; the portrait badge has a smaller font.
const kit::TwinLayout<FixButtonPart> kFixButtonLayout{
    kit::Layout<FixButtonPart>(kit::Canvas::landscape,
                               {{FixButtonPart::iconBg, {{0, 0, 48, 48}}},
                                {FixButtonPart::icon, {{8, 8, 32, 32}}},
                                {FixButtonPart::num, {{0, 38, 48, 10}, KXMVFixButton::kBadgeStyle}},
                                {FixButtonPart::maskingIcon, {{0, 0, 48, 48}}},
                                {FixButtonPart::name, {{0, 50, 50, 10}, KXMVFixButton::kNameStyle}}}),
    kit::Layout<FixButtonPart>(kit::Canvas::portrait,
                               {{FixButtonPart::iconBg, {{2, 0, 36, 36}}},
                                {FixButtonPart::icon, {{3, 2, 30, 30}}},
                                {FixButtonPart::num, {{0, 28, 36, 10}, kSmallBadgeStyle}},
                                {FixButtonPart::maskingIcon, {{0, 0, 36, 36}}},
                                {FixButtonPart::name, {{0, 36, 36, 10}, KXMVFixButton::kNameStyle}}}),
};

/// Where name and badge go after a binding, in design units: the name's width and top, and the
/// badge's right edge, top and widest width.
struct Placing {
    double nameTop, nameWidth, badgeRight, badgeTop, badgeMaxWidth;
};
// These replace the tables' name and badge frames from the first setModel() on: the portrait
// badge, for instance, moves from top 28 to 26.
constexpr Placing kLandscapePlacing{50, 50, 46, 35, 44}, kPortraitPlacing{40, 40, 34, 26, 40};

}  // namespace

void KXMVFixButton::didCreate() {
    KXMVItemTile::didCreate();
    build(kFixButtonLayout.of(kit::Canvas::current), {});
}

void KXMVFixButton::setModel(const Fixed_Gift& row) {
    model_ = row;
    maskingIcon()->setHidden(true);
    num()->setHidden(false);
    // The texts go in first, because nameHeight() and badgeTextWidth() below measure what the
    // labels hold at that moment.
    showRow(row);

    const bool landscape = kit::isLandscape(kit::Canvas::current);
    const auto& placing = landscape ? kLandscapePlacing : kPortraitPlacing;
    const double s = kit::scaleOf(kit::Canvas::current);
    name()->setFrame({0, placing.nameTop * s, placing.nameWidth * s, nameHeight(placing.nameWidth * s, 1)});
    const double width = std::min(badgeTextWidth() + 6, placing.badgeMaxWidth);
    // The right edge stays put and the badge grows to the left: in landscape a width of 26 starts
    // at 46 - 26 = 20, and the widest, 44, at 2.
    num()->setFrame(os::Rect{placing.badgeRight - width, placing.badgeTop, width, 10}.scaled(s));

    // State 4 counts as filled, so its badge stays visible under the mask; state 0, for instance,
    // gets the add image with neither badge nor mask.
    const bool filled = row.state == 1 || row.state == 2 || row.state == 4;
    iconBg()->setImageNamed(kit::bundlePath(kit::ImageFolder::gifts, filled ? "time_ptopsbg" : "time_gift_add"));
    num()->setHidden(!filled);
    maskingIcon()->setHidden(row.state != 4);
}

void KXMVFixButton::bindModel(const Fixed_Gift& row) {
    // The portrait scale applies here whatever the orientation, while the frames repeat the
    // numbers of the landscape table.
    const double s = kit::scaleOf(kit::Canvas::portrait);
    num()->setText(std::to_string(row.amount));
    name()->setFrame({0, 50 * s, 50 * s, nameHeight(50 * s, 1)});
    const double width = std::min(badgeTextWidth() + 6, kLandscapePlacing.badgeMaxWidth);
    num()->setFrame(os::Rect{46 - width, 35, width, 10}.scaled(s));
    iconBg()->setFrame(os::Rect{0, 0, 48, 48}.scaled(s));
    icon()->setFrame(os::Rect{8, 8, 32, 32}.scaled(s));
    maskingIcon()->setFrame(os::Rect{0, 0, 48, 48}.scaled(s));
    const auto font = Font::named(std::string(kFont), 8 * s);
    num()->setFont(font);
    name()->setFont(font);
}

}  // namespace kx
