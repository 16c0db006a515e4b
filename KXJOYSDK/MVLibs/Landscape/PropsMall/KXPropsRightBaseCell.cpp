#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"

namespace kx {

using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class Part { dayGiftUnclaimed, dayGiftClaimed, topTip, content, noset };

const kit::Layout<Part> kLayout(kit::Canvas::landscape,
                                {{Part::dayGiftUnclaimed, {{456, 305, 52, 55}}},
                                 {Part::dayGiftClaimed, {{440, 305, 68, 55}}},
                                 {Part::topTip,
                                  {{15, 48, 150, 25},
                                   {.fontName = KXPropsPageCell::kFont,
                                    .fontSize = 8,
                                    .textColor = Color::rgb(218, 214, 211),
                                    .alignment = TextAlignment::Left,
                                    .lines = 0}}},
                                 {Part::content, {{10, 85, 445, 245}}},
                                 {Part::noset, {{120, 180, 480, 46}, KXPropsPageCell::kNosetStyle}}});

}  // namespace

void KXPropsRightBaseCell::didCreate() {
    KXPropsPageCell::didCreate();
    auto& content = *contentView();
    addDayGiftImage(content, kLayout[Part::dayGiftUnclaimed]);
    topTipLabel_ = kit::label(content, kLayout[Part::topTip]);
    cellContentImage_ = kit::image(content, kLayout[Part::content]);
    addNosetLabel(content, kLayout[Part::noset]);
}

KXPropsPageCell::DayGiftLook KXPropsRightBaseCell::dayGiftLook(bool claimed) const {
    if (claimed) return {kLayout[Part::dayGiftClaimed], kit::bundlePath(kit::ImageFolder::mall, kDayGiftClaimed), true};
    return {kLayout[Part::dayGiftUnclaimed], kit::bundlePath(kit::ImageFolder::mall, kDayGiftUnclaimed)};
}

}  // namespace kx
