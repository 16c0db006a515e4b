/*
 * Lays out the views that landscape mall pages share and picks the daily-gift button's look.
 * Creation puts the gift button, the tip line, the main picture and the placeholder into the
 * content view, at frames taken from one table in landscape design units. A derived page runs this
 * step first and then fills the picture and the tip.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"

namespace kx {

using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class RightBasePart { dayGiftUnclaimed, dayGiftClaimed, topTip, content, noset };

// Both gift frames end at x 508 (456 + 52 and 440 + 68), so the wider claimed picture grows to the
// left while the right edge stays put.
const kit::Layout<RightBasePart> kRightBaseLayout(kit::Canvas::landscape,
                                                  {{RightBasePart::dayGiftUnclaimed, {{456, 305, 52, 55}}},
                                                   {RightBasePart::dayGiftClaimed, {{440, 305, 68, 55}}},
                                                   {RightBasePart::topTip,
                                                    {{15, 48, 150, 25},
                                                     {.fontName = KXPropsPageCell::kFont,
                                                      .fontSize = 8,
                                                      .textColor = Color::rgb(218, 214, 211),
                                                      .alignment = TextAlignment::Left,
                                                      .lines = 0}}},
                                                   {RightBasePart::content, {{10, 85, 445, 245}}},
                                                   {RightBasePart::noset,
                                                    {{120, 180, 480, 46}, KXPropsPageCell::kNosetStyle}}});

}  // namespace

void KXPropsRightBaseCell::didCreate() {
    KXPropsPageCell::didCreate();
    auto& content = *contentView();
    addDayGiftImage(content, kRightBaseLayout[RightBasePart::dayGiftUnclaimed]);
    topTipLabel_ = kit::label(content, kRightBaseLayout[RightBasePart::topTip]);
    // Made without a picture. A derived page sets one and puts its own views inside, so this has
    // to exist before the rest of the derived didCreate runs.
    cellContentImage_ = kit::image(content, kRightBaseLayout[RightBasePart::content]);
    addNosetLabel(content, kRightBaseLayout[RightBasePart::noset]);
}

KXPropsPageCell::DayGiftLook KXPropsRightBaseCell::dayGiftLook(bool claimed) const {
    if (claimed)
        return {kRightBaseLayout[RightBasePart::dayGiftClaimed],
                kit::bundlePath(kit::ImageFolder::mall, kDayGiftClaimed), true};
    return {kRightBaseLayout[RightBasePart::dayGiftUnclaimed],
            kit::bundlePath(kit::ImageFolder::mall, kDayGiftUnclaimed)};
}

}  // namespace kx
