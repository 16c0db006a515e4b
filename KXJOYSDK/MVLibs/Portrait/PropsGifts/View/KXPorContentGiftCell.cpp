/*
 * Builds the views that portrait gift and discount pages share and gives them their default places
 * and styles. didCreate runs once per cell and must finish before a page fills the labels or calls
 * setBottomTip. The daily-gift button gets a first frame there, while dayGiftLook supplies the
 * place and art for its claimed and unclaimed states.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

#include "os/ui/AttributedText.h"

namespace kx {

using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class PorGiftContentPart { dayGiftUnclaimed, dayGiftClaimed, bottomTip, title, rule, noset };

constexpr auto kBrown = Color::rgb(101, 80, 46);

// Frames are in canvas units, except that the rule's x is unused and its y is a gap below the
// title. Both daily-gift frames end at y 525 (465 + 60 and 470 + 55), so the button keeps its
// bottom edge when its state changes.
const kit::Layout<PorGiftContentPart> kPorGiftContentLayout(
    kit::Canvas::portrait, {{PorGiftContentPart::dayGiftUnclaimed, {{313, 465, 62, 60}}},
                            {PorGiftContentPart::dayGiftClaimed, {{305, 470, 68, 55}}},
                            {PorGiftContentPart::bottomTip,
                             {{22, 484, 320, 22},
                              {.fontName = "Helvetica",
                               .fontSize = 10,
                               .textColor = kBrown,
                               .alignment = TextAlignment::Center,
                               .lines = 0}}},
                            {PorGiftContentPart::title,
                             {{30, 15, 150, 30},
                              {.fontName = "YouSheBiaoTiHei",
                               .fontSize = 20,
                               .textColor = Color::rgb(85, 53, 61),
                               .alignment = TextAlignment::Center}}},
                            // Below the title, 12 down.
                            {PorGiftContentPart::rule,
                             {{0, 12, 220, 40},
                              {.fontName = "Helvetica",
                               .fontSize = 11,
                               .textColor = kBrown,
                               .alignment = TextAlignment::Left,
                               .lines = 0}}},
                            {PorGiftContentPart::noset, {{80, 220, 260, 46}, KXPropsPageCell::kNosetStyle}}});

/// The tip style of the portrait pages: 10 units, with a light shadow right below the text.
constexpr kit::Style kTipStyle{.fontName = "Helvetica", .fontSize = 10, .textColor = Color::rgb(114, 68, 11)};
constexpr auto kTipShadow = Color::rgb(244, 241, 233);

}  // namespace

// The base class goes first, then the daily-gift button, then the labels. The title has to be made
// before the rule, whose frame is measured from it.
void KXPorContentGiftCell::didCreate() {
    KXPropsPageCell::didCreate();
    auto& content = *contentView();
    const double s = scale();
    // Made before the table sizes the cell, in the corner of the content view as it is then; the
    // 62 x 60 are points.
    addDayGiftImage(content, {{(content.width() - 62) * s, (content.height() - 60) * s, 62, 60}, {}, s});
    bottomTipLabel_ = kit::label(content, kPorGiftContentLayout[PorGiftContentPart::bottomTip]);
    titleLabel_ = kit::label(content, kPorGiftContentLayout[PorGiftContentPart::title]);
    auto rule = kPorGiftContentLayout[PorGiftContentPart::rule];
    const auto title = titleLabel_->frame();
    // The title spans y 15 to 45, so the rule starts at 45 + 12 = 57 units, at the title's x of
    // 30.
    rule.frame = {title.x, title.maxY() + rule.frame.y, rule.frame.width, rule.frame.height};
    ruleLabel_ = kit::label(content, rule);
    addNosetLabel(content, kPorGiftContentLayout[PorGiftContentPart::noset]);
}

// The text carries its own font, colour and shadow, so the brown set by the layout does not show
// in a tip given this way. A page that sets plain text on the label instead bypasses this style.
void KXPorContentGiftCell::setBottomTip(const std::string& text) {
    // The font follows the page's scale, while the shadow stays 1 point down with no blur at every
    // scale.
    bottomTipLabel_->setAttributedText(os::ui::AttributedText(
        text, {.font = kTipStyle.font(scale()),
               .color = kTipStyle.textColor,
               .shadow = os::ui::TextShadow{kTipShadow, {0, 1}, 0}}));
}

// The two states differ in place, size and image folder, so all of them have to change together:
// 68 x 55 from the mall folder once claimed, 62 x 60 from the gifts folder before.
KXPropsPageCell::DayGiftLook KXPorContentGiftCell::dayGiftLook(bool claimed) const {
    if (claimed)
        return {kPorGiftContentLayout[PorGiftContentPart::dayGiftClaimed],
                kit::bundlePath(kit::ImageFolder::mall, kDayGiftClaimed), true};
    return {kPorGiftContentLayout[PorGiftContentPart::dayGiftUnclaimed],
            kit::bundlePath(kit::ImageFolder::gifts, kDayGiftUnclaimed), true};
}

}  // namespace kx
