/*
 * Lays out the landscape sponsor page as a strip of cards with a rule text below, and fills it in
 * two steps. A bind sets the header texts at once and requests the items; `showItems` runs when
 * the answer is in and binds the cards. The cards are made once and reused, so later answers only
 * rebind, show or hide them.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorVIPPropsCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceRules.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx {

using namespace os::ui;

namespace {

enum class SponsorVipPart { strip, ruleContent, card };

const kit::Layout<SponsorVipPart> kSponsorVipLayout(kit::Canvas::landscape,
                                                    {
                                                        {SponsorVipPart::strip, {{15, 88, 445, 226}}},
                                                        // Its top 10 units above the strip's bottom.
                                                        {SponsorVipPart::ruleContent,
                                                         {{20, 304, 445, 26},
                                                          {.fontName = "FZCuYuan-M03S",
                                                           .fontSize = 8,
                                                           .textColor = Color::rgb(231, 146, 92),
                                                           .alignment = TextAlignment::Left,
                                                           .lines = 0}}},
                                                        {SponsorVipPart::card, {{0, 0, 108, 226}}},
                                                    });

}  // namespace

void KXSponsorVIPPropsCell::didCreate() {
    KXSponsorPage::didCreate();
    cellContentImage()->setHidden(true);
    scrollView_ = contentView()->add<ScrollView>(kSponsorVipLayout[SponsorVipPart::strip].frame);
    // Points, as the page was designed: the strip does not scroll on a larger screen either.
    scrollView_->setContentSize({445, 226});
    ruleContent_ = kit::label(*contentView(), kSponsorVipLayout[SponsorVipPart::ruleContent]);
    const auto card = kSponsorVipLayout[SponsorVipPart::card].frame;
    // The cards stand side by side without a gap: at a width of 108 the third starts at 216.
    for (std::size_t i = 0; i < kCards; ++i) {
        auto each = scrollView_->add<KXSponsorItemsView>(
            os::Rect{card.width * static_cast<double>(i), card.y, card.width, card.height});
        // Hidden until an answer has an item for it, so no blank card shows while the request
        // runs.
        each->setHidden(true);
        // Once is enough, since a card passes its current item to the claim and buy blocks.
        connect(*each);
        welfarecellArray_.push_back(std::move(each));
    }
}

void KXSponsorVIPPropsCell::binDataWithEvent(const std::string& event, const MDict& data) {
    // Events of other menus leave the page untouched.
    if (event != resource::kSponsorMenu) return;
    const auto header = pageHeader(data, event);
    topTipLabel()->setText(header.rule_1);
    ruleContent_->setText(header.rule_2);
    // The limit equals the number of cards made, so each item returned has a card.
    bindSponsor(event, data, kCards);
}

void KXSponsorVIPPropsCell::showItems(std::vector<RPList> items) {
    nosetLabel()->setHidden(!items.empty());
    scrollView_->setHidden(items.empty());
    // Runs over the cards, not the items, so that leftovers of a longer answer are hidden: with
    // two items the first two cards are bound and the others hidden. With none, no item is read
    // and the notice replaces the strip.
    for (std::size_t i = 0; i < welfarecellArray_.size(); ++i) {
        const auto& card = welfarecellArray_[i];
        card->setHidden(i >= items.size());
        if (i < items.size()) card->setModel(items[i]);
    }
}

}  // namespace kx
