/*
 * Binds the recharge model for both layouts and runs the amount, the countdowns and the claims
 * around the tab that the layout has chosen. A bind clears the old times, lets the layout show a
 * tab, and only then starts the countdowns. Each tick stores its tab's text by ID, and just the
 * tab on show also writes it to the label; showMoney reads the stored text when the tab changes.
 * Ended countdowns and claims ask for a reload through sendEvent.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTotalChargePage.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

namespace kx {

using namespace os::ui;

namespace {

enum class TotalChargePagePart { money, moneyLabel, count, countLabel };

constexpr kit::Style kBox{.backgroundImage = "KXJOYSDK.bundle/gifts/time_titlebg_right"};
constexpr kit::Style boxText(double size) {
    return {.fontName = giftpage::kTextFont,
            .fontSize = size,
            .textColor = giftpage::kTitleRed,
            .alignment = TextAlignment::Right};
}

// The label frames are relative to their box. The text is right-aligned, so the narrower label
// sets its margin: 10 in landscape (149 of 159), 2 in portrait (157 of 159).
const kit::TwinLayout<TotalChargePagePart> kTotalChargePageLayout{
    kit::Layout<TotalChargePagePart>(kit::Canvas::landscape,
                                     {{TotalChargePagePart::money, {{321, 76, 159, 20}, kBox}},
                                      {TotalChargePagePart::moneyLabel, {{0, 0, 149, 20}, boxText(12)}},
                                      {TotalChargePagePart::count, {{321, 98, 159, 20}, kBox}},
                                      {TotalChargePagePart::countLabel, {{0, 0, 149, 20}, boxText(12)}}}),
    kit::Layout<TotalChargePagePart>(kit::Canvas::portrait,
                                     {{TotalChargePagePart::money, {{185, 34, 159, 16}, kBox}},
                                      {TotalChargePagePart::moneyLabel, {{0, 0, 157, 16}, boxText(11)}},
                                      {TotalChargePagePart::count, {{185, 52, 159, 16}, kBox}},
                                      {TotalChargePagePart::countLabel, {{0, 0, 157, 16}, boxText(11)}}}),
};

constexpr char kMoneyLead[] = "累计充值：";
constexpr char kYuan[] = "元";
// countText skips this many bytes of activityEndText's result, so the two must begin with the same
// words.
constexpr char kCountLead[] = "活动结束：";
constexpr double kCountFontSize = 12;

}  // namespace

// The red range is a start and a length in bytes, not characters. For "300" in UTF-8 the lead
// takes 15 bytes, and the digits and the unit 3 each, which gives the range 15, 6.
template <class Base>
AttributedText KXTotalChargePage<Base>::moneyText(const std::string& totalMoney, const Font& font) {
    const std::string lead = kMoneyLead;
    auto text = AttributedText(lead + totalMoney + kYuan, {.font = font, .color = giftpage::kDark});
    text.addStyle({.color = giftpage::kTitleRed}, {lead.size(), totalMoney.size() + std::string_view(kYuan).size()});
    return text;
}

template <class Base>
AttributedText KXTotalChargePage<Base>::countText(double seconds, const Font& font) {
    const auto string = giftpage::activityEndText(seconds);
    const std::size_t lead = std::string_view(kCountLead).size();
    auto text = AttributedText(string, {.font = font, .color = giftpage::kDark});
    // The string must be at least as long as the lead, or the unsigned subtraction would wrap.
    text.addStyle({.color = giftpage::kTitleRed}, {lead, string.size() - lead});
    return text;
}

template <class Base>
void KXTotalChargePage<Base>::didCreate() {
    Base::didCreate();
    const auto& layout = kTotalChargePageLayout.of(this->canvas());
    auto& content = *this->contentView();
    moneyBg_ = kit::image(content, layout[TotalChargePagePart::money]);
    moneyBg_->setUserInteractionEnabled(true);
    moneyLabel_ = kit::label(*moneyBg_, layout[TotalChargePagePart::moneyLabel]);
    countBg_ = kit::image(content, layout[TotalChargePagePart::count]);
    countBg_->setUserInteractionEnabled(true);
    countLabel_ = kit::label(*countBg_, layout[TotalChargePagePart::countLabel]);
    // Kept because attributed text brings its own font. The moneyLabel style has to name one,
    // since the result is dereferenced unchecked.
    font_ = *layout[TotalChargePagePart::moneyLabel].font();
}

template <class Base>
void KXTotalChargePage<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    if (event != kMenu) return;
    tcmodel_ = KXPropsPageCell::pageModel<KXTotalChargeModel>(data, event);
    this->titleLabel()->setText(tcmodel_.title);
    // The tip goes to the top label in landscape and to the bottom tip in portrait; the
    // compile-time branch lets each base lack the other's members.
    if constexpr (std::is_base_of_v<KXRightViewCell, Base>) {
        this->topTipLabel()->setText(tcmodel_.rule_1);
        const double s = this->scale();
        // Measured after the text is set and with practically no limit, so the frame fits the new
        // title on one line's width.
        const auto fits = this->titleLabel()->sizeThatFits({1e6, 1e6});
        this->titleLabel()->setFrame({30 * s, 62 * s, fits.width, fits.height});
    } else {
        this->setBottomTip(tcmodel_.rule_1);
    }
    this->bindDayGift(tcmodel_);
    // Tab IDs can return in the new model, and their old times must not show under it. This has to
    // precede showTabs, which reads the map through showMoney.
    counts_.clear();

    const bool hasTabs = !tcmodel_.menu_info.list.empty();
    this->nosetLabel()->setHidden(hasTabs);
    moneyBg_->setHidden(!hasTabs);
    countBg_->setHidden(!hasTabs);
    showContent(hasTabs);
    // The layouts' showTabs may rely on there being a tab.
    if (!hasTabs) return;
    // Comes before the countdowns so that shownTab() already names the new tab when the first tick
    // compares against it.
    showTabs();
    startCountdowns();
}

template <class Base>
void KXTotalChargePage<Base>::showMoney(const TCList& tab) {
    moneyLabel_->setAttributedText(moneyText(tab.total_money, font_));
    // A tab without time left has nothing to count.
    const bool counts = tab.refresh_time > 0;
    countBg_->setHidden(!counts);
    countLabel_->setHidden(!counts);
    const auto shown = counts_.find(tab.ID);
    // A tab with no tick since the bind gets empty text rather than the previous tab's time.
    countLabel_->setAttributedText(shown == counts_.end() ? AttributedText() : shown->second);
}

template <class Base>
void KXTotalChargePage<Base>::startCountdowns() {
    const Font font = Font::named(giftpage::kTextFont, kCountFontSize * this->scale());
    for (const auto& tab : countingTabs()) {
        // The same condition by which showMoney hides the count box.
        if (tab.refresh_time <= 0) continue;
        KXMVCountdown::shareInstance().time(
            static_cast<double>(tab.refresh_time),
            weakAction(this,
                       [this, id = tab.ID, font](double remaining) {
                           auto text = countText(remaining, font);
                           // Stored for hidden tabs too. With tab A on show, a tick of B ends
                           // after this line, and a switch to B finds its time here.
                           counts_[id] = text;
                           if (id != shownTab()) return;
                           countLabel_->setAttributedText(std::move(text));
                           countLabel_->setHidden(false);
                       }),
            weakAction(this, [this, tab](const std::string&) {
                // The tab is copied into the action, so the object sent is that of the tab whose
                // countdown ran out, whichever is on show by then.
                this->sendEvent(KXSubviewEventType::reload, endObject(tab));
            }),
            countdownKey(tab));
    }
}

// The menu id is copied when the claim starts, so the later reload names that menu even if the
// page was bound again meanwhile.
template <class Base>
void KXTotalChargePage<Base>::claim(const TCSBList& tier, const std::string& tabID) {
    claims_.claim(*this->viewModel(), this->userInfo(), tcmodel_.menu_id, tabID, tier.full_id,
                  weakAction(this, [this, menu = tcmodel_.menu_id] {
                      this->sendEvent(KXSubviewEventType::reload, menu);
                  }));
}

// Only these two bases are instantiated; another one needs its line here, as the bodies are not in
// the header.
template class KXTotalChargePage<KXRightViewCell>;
template class KXTotalChargePage<KXPorContentGiftCell>;

}  // namespace kx
