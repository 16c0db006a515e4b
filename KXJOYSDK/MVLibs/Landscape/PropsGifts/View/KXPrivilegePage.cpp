#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegePage.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVPrivilegeCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PrivilegePagePart { money, moneyLabel, count, subtitle };

constexpr auto kDark = Color::rgb(85, 53, 61);

const kit::TwinLayout<PrivilegePagePart> kPrivilegePageLayout{
    kit::Layout<PrivilegePagePart>(
        kit::Canvas::landscape,
        {{PrivilegePagePart::money,
          {{321, 114, 159, 20}, {.backgroundImage = "KXJOYSDK.bundle/gifts/time_titlebg_right"}}},
         {PrivilegePagePart::moneyLabel,
          {{0, 0, 149, 20},
           {.fontName = giftpage::kTextFont,
            .fontSize = 12,
            .textColor = giftpage::kTitleRed,
            .alignment = TextAlignment::Right}}},
         {PrivilegePagePart::count,
          {{197, 74, 200, 26},
           {.fontName = giftpage::kTextFont,
            .fontSize = 10,
            .textColor = Color::rgb(235, 46, 20),
            .alignment = TextAlignment::Right}}},
         // Placed at each bind; the money line's and the subtitle's own fonts.
         {PrivilegePagePart::subtitle,
          {{0, 0, 0, 15},
           {.fontName = "Helvetica",
            .fontSize = 10,
            .textColor = kDark,
            .alignment = TextAlignment::Left}}}}),
    kit::Layout<PrivilegePagePart>(
        kit::Canvas::portrait,
        {{PrivilegePagePart::money,
          {{180, 36, 159, 16}, {.backgroundImage = "KXJOYSDK.bundle/gifts/time_titlebg_right"}}},
         {PrivilegePagePart::moneyLabel,
          {{0, 0, 157, 16},
           {.fontName = giftpage::kTextFont,
            .fontSize = 12,
            .textColor = giftpage::kTitleRed,
            .alignment = TextAlignment::Right}}},
         {PrivilegePagePart::count,
          {{190, 35, 160, 15},
           {.fontName = giftpage::kTextFont,
            .fontSize = 10,
            .textColor = Color::rgb(235, 46, 20),
            .alignment = TextAlignment::Right}}},
         {PrivilegePagePart::subtitle,
          {{0, 0, 0, 12},
           {.fontName = "Helvetica",
            .fontSize = 10,
            .textColor = kDark,
            .alignment = TextAlignment::Right}}}}),
};

/// The money line's and the subtitle's text sizes: portrait a unit smaller than its labels.
double moneySize(kit::Canvas canvas) {
    return kit::isLandscape(canvas) ? 12 : 11;
}
double subtitleSize(kit::Canvas canvas) {
    return kit::isLandscape(canvas) ? 10 : 9;
}

}  // namespace

template <class Base>
void KXPrivilegePage<Base>::didCreate() {
    Base::didCreate();
    const auto& layout = kPrivilegePageLayout.of(this->canvas());
    auto& content = *this->contentView();
    moneyBg_ = kit::image(content, layout[PrivilegePagePart::money]);
    moneyBg_->setUserInteractionEnabled(true);
    moneyLabel_ = kit::label(*moneyBg_, layout[PrivilegePagePart::moneyLabel]);
    subtitleLabel_ = kit::label(content, layout[PrivilegePagePart::subtitle]);
    countLabel_ = kit::label(content, layout[PrivilegePagePart::count]);
    for (View* view : {static_cast<View*>(moneyBg_.get()), static_cast<View*>(subtitleLabel_.get()),
                       static_cast<View*>(countLabel_.get())})
        view->setHidden(true);
}

template <class Base>
void KXPrivilegePage<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    if (!privilege::isPrivilegeMenu(event)) return;
    propsmodel_ = KXPropsPageCell::pageModel<KXMVPropsModel>(data, event);
    const auto at = privilege::levelIndex(propsmodel_, this->subViewIndex());
    currentindex_ = at ? static_cast<int64_t>(*at) : 0;
    showHeader(event);
    this->bindDayGift(propsmodel_);

    // Nothing of the menu bound before may stay.
    moneyBg_->setHidden(true);
    subtitleLabel_->setHidden(true);
    countLabel_->setHidden(true);
    this->nosetLabel()->setHidden(at.has_value());
    showContent(at.has_value());
    if (!at) return;

    listModel_ = propsmodel_.menu_info.list[*at];
    showLevels(event);
    if (privilege::isSponsorMenu(event)) {
        showSponsorCountdowns(event);
        showSponsorPart(listModel_);
    } else {
        showVIPPart(event, listModel_.total_money);
    }
}

template <class Base>
void KXPrivilegePage<Base>::showVIPPart(const std::string& menu, const std::string& amount) {
    const auto canvas = this->canvas();
    const double s = this->scale();
    moneyLabel_->setAttributedText(privilege::moneyText(menu, propsmodel_.menu_info.total_money,
                                                        Font::named(giftpage::kTextFont, moneySize(canvas) * s)));
    moneyBg_->setHidden(false);
    countLabel_->setHidden(true);
    setSubtitle(amount);
}

template <class Base>
void KXPrivilegePage<Base>::setSubtitle(const std::string& amount) {
    const auto font = Font::named("Helvetica", subtitleSize(this->canvas()) * this->scale());
    subtitleLabel_->setAttributedText(privilege::subtitleText(amount, font));
    subtitleLabel_->setHidden(false);
    placeSubtitle();
}

template <class Base>
void KXPrivilegePage<Base>::showSponsorCountdowns(const std::string& menu) {
    moneyBg_->setHidden(true);
    subtitleLabel_->setHidden(true);
    countLabel_->setHidden(true);
    for (const auto& level : propsmodel_.menu_info.list)
        if (privilege::countsDown(level)) startCountdown(menu, level);
}

template <class Base>
void KXPrivilegePage<Base>::startCountdown(const std::string& menu, const List& level) {
    timeKey_ = privilege::countdownKey(menu, level);
    // The cell serves three menus and outlives its binds: a tick or an end acts only while the page shows
    // the menu that started it, and holds the page weakly.
    KXMVCountdown::shareInstance().time(
        static_cast<double>(level.refresh_time),
        weakAction(this,
                   [this, menu, id = level.ID](double remaining) {
                       if (this->eventID() != menu) return;
                       const auto selected = privilege::levelAt(propsmodel_, currentindex_);
                       if (selected.is_buy == 1 && selected.is_open == 1) {
                           countLabel_->setHidden(true);
                       } else if (giftpage::wholeSeconds(remaining) > 0 && selected.ID == id) {
                           countLabel_->setText(privilege::countText(remaining));
                           countLabel_->setHidden(false);
                       }
                   }),
        weakAction(this,
                   [this, menu](const std::string&) {
                       if (this->eventID() == menu) this->sendEvent(KXSubviewEventType::reload, os::Json{{"menu_id", menu}});
                   }),
        timeKey_);
}

template <class Base>
void KXPrivilegePage<Base>::cancelLastCountdown() {
    if (!timeKey_.empty()) KXMVCountdown::shareInstance().cancelTimer(timeKey_);
    countLabel_->setHidden(true);
}

template class KXPrivilegePage<KXPrivilegeLevel<KXRightViewCell>>;
template class KXPrivilegePage<KXPorContentGiftCell>;

}  // namespace kx
