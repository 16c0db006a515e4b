/*
 * Builds the views that the portrait mall pages share, all from one layout table, and gives the
 * daily-gift button its look for each state. `didCreate` lets the base class set up first and then
 * adds its own views to the page's content.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class PorMallContentPart { bottomBg, bottomTips, dayGiftUnclaimed, dayGiftClaimed, noset };

const kit::Layout<PorMallContentPart> kPorMallContentLayout(
    kit::Canvas::portrait,
    {{PorMallContentPart::bottomBg,
      {{8, 361, 365, 84}, {.backgroundImage = "KXJOYSDK.bundle/portrait/bg_mallbottom"}}},
     {PorMallContentPart::bottomTips,
      {{32, 25, 270, 40},
       {.fontName = KXPropsPageCell::kFont,
        .fontSize = 9,
        .textColor = Color::rgb(184, 93, 53),
        .alignment = TextAlignment::Left,
        .lines = 0}}},
     {PorMallContentPart::dayGiftUnclaimed, {{313, 390, 52, 55}}},
     {PorMallContentPart::dayGiftClaimed, {{307, 390, 68, 55}}},
     {PorMallContentPart::noset, {{80, 180, 260, 46}, KXPropsPageCell::kNosetStyle}}});

}  // namespace

void KXPorContentMallCell::didCreate() {
    KXPropsPageCell::didCreate();
    auto& content = *contentView();
    bottomBg_ = kit::image(content, kPorMallContentLayout[PorMallContentPart::bottomBg]);
    // The label lies inside the bottom frame, so its rectangle counts from that frame's corner:
    // 32, 25 within a frame at 8, 361 is 40, 386 on the canvas.
    bottomTips_ = kit::label(*bottomBg_, kPorMallContentLayout[PorMallContentPart::bottomTips]);
    addDayGiftImage(content, kPorMallContentLayout[PorMallContentPart::dayGiftUnclaimed]);
    addNosetLabel(content, kPorMallContentLayout[PorMallContentPart::noset]);
}

KXPropsPageCell::DayGiftLook KXPorContentMallCell::dayGiftLook(bool claimed) const {
    // The claimed picture has a rectangle of its own because it is wider, 68 units against 52. It
    // starts at 307 and reaches the canvas edge at 375, while the unclaimed one ends at 365.
    if (claimed)
        return {kPorMallContentLayout[PorMallContentPart::dayGiftClaimed],
                kit::bundlePath(kit::ImageFolder::mall, kDayGiftClaimed), true};
    return {kPorMallContentLayout[PorMallContentPart::dayGiftUnclaimed],
            kit::bundlePath(kit::ImageFolder::mall, kDayGiftUnclaimed)};
}

}  // namespace kx
