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
       {.fontName = KXMallPageCell::kFont,
        .fontSize = 9,
        .textColor = Color::rgb(184, 93, 53),
        .alignment = TextAlignment::Left,
        .lines = 0}}},
     {Part::dayGiftUnclaimed, {{313, 390, 52, 55}}},
     {Part::dayGiftClaimed, {{307, 390, 68, 55}}},
     {Part::noset, {{80, 180, 260, 46}, KXMallPageCell::kNosetStyle}}});

}  // namespace

void KXPorContentMallCell::didCreate() {
    KXMallPageCell::didCreate();
    auto& content = *contentView();
    bottomBg_ = kit::image(content, kLayout[Part::bottomBg]);
    bottomTips_ = kit::label(*bottomBg_, kLayout[Part::bottomTips]);
    addDayGiftImage(content);
    addNosetLabel(content, kLayout[Part::noset]);
}

kit::Placed KXPorContentMallCell::dayGiftPlace(bool claimed) const {
    return kLayout[claimed ? Part::dayGiftClaimed : Part::dayGiftUnclaimed];
}

}  // namespace kx
