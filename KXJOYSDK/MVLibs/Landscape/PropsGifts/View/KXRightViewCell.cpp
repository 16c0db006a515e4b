/*
 * Builds the landscape gift page from one table of frames and styles. didCreate() takes most parts
 * as the table gives them, but works out the title's width and the rule's frame from other values.
 * Later, dayGiftLook() reads the same table to supply the frame and image for either state of the
 * daily gift.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class RightViewPart {
    dayGiftUnclaimed,
    dayGiftClaimed,
    topTip,
    titleLeftLine,
    title,
    titleBottomLine,
    rule,
    noset
};

constexpr auto kBrown = Color::rgb(101, 80, 46);

const kit::Layout<RightViewPart> kRightViewLayout(
    kit::Canvas::landscape,
    {{RightViewPart::dayGiftUnclaimed, {{483, 307, 62, 60}}},
     {RightViewPart::dayGiftClaimed, {{478, 305, 68, 55}}},
     {RightViewPart::topTip,
      {{12, 22, 533, 22},
       {.fontName = KXPropsPageCell::kFont,
        .fontSize = 12,
        .textColor = kBrown,
        .alignment = TextAlignment::Left}}},
     {RightViewPart::titleLeftLine,
      {{20, 70, 2, 16}, {.backgroundImage = "KXJOYSDK.bundle/gifts/title_left_line"}}},
     // Its width runs to the page's right edge, worked out when it is built.
     {RightViewPart::title,
      {{28, 63, 0, 25},
       {.fontName = "YouSheBiaoTiHei",
        .fontSize = 20,
        .textColor = Color::rgb(85, 53, 61),
        .alignment = TextAlignment::Left}}},
     {RightViewPart::titleBottomLine,
      {{28, 90, 125, 1}, {.backgroundImage = "KXJOYSDK.bundle/gifts/title_bottom_line"}}},
     // Below the title, to 65 short of the page's 545 width.
     {RightViewPart::rule,
      {{0, 2, 545 - 65, 40},
       {.fontName = "Helvetica",
        .fontSize = 12,
        .textColor = kBrown,
        .alignment = TextAlignment::Left,
        .lines = 0}}},
     {RightViewPart::noset, {{150, 180, 480, 46}, KXPropsPageCell::kNosetStyle}}});

}  // namespace

void KXRightViewCell::didCreate() {
    KXPropsPageCell::didCreate();
    auto& content = *contentView();
    // Added before the page's own views, which is what leaves the unclaimed gift beneath them.
    addDayGiftImage(content, kRightViewLayout[RightViewPart::dayGiftUnclaimed]);
    topTipLabel_ = kit::label(content, kRightViewLayout[RightViewPart::topTip]);
    titleLeftLine_ = kit::image(content, kRightViewLayout[RightViewPart::titleLeftLine]);
    auto title = kRightViewLayout[RightViewPart::title];
    // The table's width of 0 is replaced before the label is made: with a content width of 545 and
    // x = 28 the title is 517 wide.
    title.frame.width = content.width() - title.frame.x;
    titleLabel_ = kit::label(content, title);
    titleBottomLine_ = kit::image(content, kRightViewLayout[RightViewPart::titleBottomLine]);
    auto rule = kRightViewLayout[RightViewPart::rule];
    // The table's x is replaced and its y is a gap below the title. In table units: x = 28, y = 63
    // + 25 + 2 = 90, width = 480 - 28 = 452, so the right edge stays at 480 wherever the title
    // starts.
    rule.frame = {title.frame.x, title.frame.maxY() + rule.frame.y, rule.frame.width - title.frame.x,
                  rule.frame.height};
    ruleLabel_ = kit::label(content, rule);
    addNosetLabel(content, kRightViewLayout[RightViewPart::noset]);
}

// Each state brings its own frame because the images differ in size (62 x 60 and 68 x 55), and
// they come from different image folders.
KXPropsPageCell::DayGiftLook KXRightViewCell::dayGiftLook(bool claimed) const {
    // The unclaimed gift stays under the page's own views; the claimed one comes to the front.
    if (claimed)
        return {kRightViewLayout[RightViewPart::dayGiftClaimed],
                kit::bundlePath(kit::ImageFolder::mall, kDayGiftClaimed), true};
    return {kRightViewLayout[RightViewPart::dayGiftUnclaimed],
            kit::bundlePath(kit::ImageFolder::gifts, kDayGiftUnclaimed)};
}

}  // namespace kx
