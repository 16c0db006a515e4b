#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class Part { bottomBg, bottomTips, dayGiftUnclaimed, dayGiftClaimed, noset };

const kit::Layout<Part> kLayout(
    kit::Canvas::portrait,
    {{Part::bottomBg, {{8, 361, 365, 84}, {.backgroundImage = "KXJOYSDK.bundle/portrait/bg_mallbottom"}}},
     {Part::bottomTips,
      {{32, 25, 270, 40},
       {.fontName = KXPropsPageCell::kFont,
        .fontSize = 9,
        .textColor = Color::rgb(184, 93, 53),
        .alignment = TextAlignment::Left,
        .lines = 0}}},
     {Part::dayGiftUnclaimed, {{313, 390, 52, 55}}},
     {Part::dayGiftClaimed, {{307, 390, 68, 55}}},
     {Part::noset, {{80, 180, 260, 46}, KXPropsPageCell::kNosetStyle}}});

}  // namespace

void KXPorContentMallCell::didCreate() {
    KXPropsPageCell::didCreate();
    auto& content = *contentView();
    bottomBg_ = kit::image(content, kLayout[Part::bottomBg]);
    bottomTips_ = kit::label(*bottomBg_, kLayout[Part::bottomTips]);
    addDayGiftImage(content, kLayout[Part::dayGiftUnclaimed]);
    addNosetLabel(content, kLayout[Part::noset]);
}

KXPropsPageCell::DayGiftLook KXPorContentMallCell::dayGiftLook(bool claimed) const {
    if (claimed) return {kLayout[Part::dayGiftClaimed], kit::bundlePath(kit::ImageFolder::mall, kDayGiftClaimed), true};
    return {kLayout[Part::dayGiftUnclaimed], kit::bundlePath(kit::ImageFolder::mall, kDayGiftUnclaimed)};
}

}  // namespace kx
