/*
 * Lays out the landscape privilege page: a card with the level's rewards, a title with a subtitle
 * after it, the rules and the buttons. didCreate builds the card and hands the frames to
 * buildLevel; the other overrides fill and place the parts for the bound level. The subtitle's
 * place is worked out from the title's frame, so the title has to be set and placed first.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVPrivilegeCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PrivilegeCellPart { title, rule, subtitle, contentBg, grid, item, get, charge, buy };

constexpr kit::Style kButton{.fontName = giftpage::kTitleFont, .fontSize = 14};

const kit::Layout<PrivilegeCellPart> kPrivilegeCellLayout(
    kit::Canvas::landscape,
    {// The title's size is its text's; the subtitle follows it, 35 + its width from the left and 18 above
     // its foot.
     {PrivilegeCellPart::title, {{30, 62, 0, 0}}},
     {PrivilegeCellPart::subtitle, {{35, -18, 0, 15}}},
     {PrivilegeCellPart::rule, {{30, 92, 280, 40}}},
     {PrivilegeCellPart::contentBg,
      {{15, 140, 474, 227}, {.backgroundImage = "KXJOYSDK.bundle/gifts/bg_gifts_common"}}},
     // Inside the card, 10 in from its sides and 5 from its top and foot.
     {PrivilegeCellPart::grid, {{10, 5, 474 - 20, 227 - 10}}},
     {PrivilegeCellPart::item, {{0, 0, 112, 140}}},
     {PrivilegeCellPart::get, {{404, 74, 76, 26}, kButton}},
     {PrivilegeCellPart::charge, {{318, 74, 75, 26}, kButton}},
     {PrivilegeCellPart::buy, {{405, 108, 75, 26}, kButton}}});

}  // namespace

void KXMVPrivilegeCell::didCreate() {
    KXPrivilegePage::didCreate();
    auto& content = *contentView();
    contentBg_ = kit::image(content, kPrivilegeCellLayout[PrivilegeCellPart::contentBg]);
    contentBg_->setUserInteractionEnabled(true);
    // The two views are needed because the grid's frame is relative to the card, while the button
    // frames are relative to the page: they end at 134 units, above the card's top at 140.
    buildLevel(*contentBg_, content,
               {.grid = kPrivilegeCellLayout[PrivilegeCellPart::grid],
                .item = kPrivilegeCellLayout.at(PrivilegeCellPart::item).frame.size(),
                .get = kPrivilegeCellLayout[PrivilegeCellPart::get],
                .charge = kPrivilegeCellLayout[PrivilegeCellPart::charge],
                .buy = kPrivilegeCellLayout[PrivilegeCellPart::buy]});
    // The gift's corner lies over the card.
    content.bringSubviewToFront(dayGiftImage());
}

void KXMVPrivilegeCell::showHeader(const std::string& /*menu*/) {
    topTipLabel()->setText(propsmodel_.rule_1);
    ruleLabel()->setText(propsmodel_.rule_2);
    // The rule text gets a fixed box of 280 by 40 units, whatever its length; unlike the title it
    // is not measured.
    ruleLabel()->setFrame(kPrivilegeCellLayout[PrivilegeCellPart::rule].frame);
}

// Showing brings back the card alone and leaves title and buttons to showLevels. Hiding has to
// deal with the buttons separately, since they lie outside the card, and puts the page's own title
// in place of a level's.
void KXMVPrivilegeCell::showContent(bool shown) {
    contentBg_->setHidden(!shown);
    if (shown) return;
    hideLevelButtons();
    placeTitle(propsmodel_.title);
}

void KXMVPrivilegeCell::placeTitle(const std::string& title) {
    auto& label = *titleLabel();
    label.setText(title);
    const auto origin = kPrivilegeCellLayout[PrivilegeCellPart::title].frame;
    // Measured after the text is set, with bounds so large that they do not limit it; the label
    // then grows right and down from a fixed corner.
    const auto fits = label.sizeThatFits({1e6, 1e6});
    label.setFrame({origin.x, origin.y, fits.width, fits.height});
}

void KXMVPrivilegeCell::showLevels(const std::string& menu) {
    // The title goes in before showLevel, so that a subtitle placed from then on is measured
    // against the new title and not the last one.
    placeTitle(privilege::isSponsorMenu(menu) ? propsmodel_.title : listModel_.title);
    showLevel(menu, listModel_);
}

void KXMVPrivilegeCell::placeSubtitle() {
    const auto place = kPrivilegeCellLayout[PrivilegeCellPart::subtitle];
    const auto title = titleLabel()->frame();
    const auto width = subtitleLabel()->sizeThatFits({1e6, 1e6}).width;
    // At scale 1, a title of 100 by 20 at (30, 62) has its foot at 82. The subtitle then starts at
    // x 35 + 100 = 135, 5 past the title's end, and at y 82 - 18 = 64; being 15 high, it ends 3
    // above the title's foot.
    subtitleLabel()->setFrame({place.frame.x + title.width, title.maxY() + place.frame.y, width, place.frame.height});
}

void KXMVPrivilegeCell::showSponsorPart(const List& selected) {
    const auto c = privilege::sponsorCase(selected);
    // A level already bought has nothing left to wait for, so the countdown started last is
    // stopped.
    if (c == privilege::SponsorCase::b && selected.is_buy == 1) cancelLastCountdown();
    // The price button's level shows how long until it opens for free.
    if (c == privilege::SponsorCase::e && selected.refresh_time >= 1) {
        // The text is set once per call, with no timer started here. A refresh_time below 1 leaves
        // the label as it was.
        countLabel()->setText(privilege::countText(static_cast<double>(selected.refresh_time)));
        countLabel()->setHidden(false);
    }
}

}  // namespace kx
