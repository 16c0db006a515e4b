/*
 * Fills a table row that sells one timed offer and keeps its time label in step with a shared
 * countdown registry. didCreate builds the views once from the layout of the row's canvas; binData
 * then sets the texts, button and tiles for each good, so a reused row does not keep those of the
 * good before. Ticks are matched against shownKey_, which binData sets before it calls
 * startCountdown. Buy taps and the end of a countdown leave through the event block.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyRow.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"

namespace kx {

using namespace os::ui;

namespace {

enum class LimitBuyRowPart { background, name, count, strip, buy, tile };

constexpr kit::Style kNameStyle{.fontName = giftpage::kTitleFont,
                                .fontSize = 12,
                                .textColor = giftpage::kDark,
                                .alignment = TextAlignment::Center};
// The time label is centred under the name in landscape and right-aligned above the button in
// portrait; the rest of its style is the same for both.
constexpr kit::Style countStyle(TextAlignment alignment) {
    return {.fontName = giftpage::kTextFont, .fontSize = 12, .textColor = giftpage::kTitleRed, .alignment = alignment};
}
constexpr kit::Style kBuyStyle{.fontName = giftpage::kTitleFont, .fontSize = 12};

// The tile frame is relative to the strip and as high as it, 65 units on both canvases; the strip
// and button frames are relative to the row.
const kit::TwinLayout<LimitBuyRowPart> kLimitBuyRowLayout{
    kit::Layout<LimitBuyRowPart>(
        kit::Canvas::landscape,
        {{LimitBuyRowPart::background,
          {{0, 0, 465, 105}, {.backgroundImage = "KXJOYSDK.bundle/gifts/limitbuy_cellbg"}}},
         {LimitBuyRowPart::name, {{10, 20, 80, 40}, kNameStyle}},
         {LimitBuyRowPart::count, {{10, 60, 80, 20}, countStyle(TextAlignment::Center)}},
         {LimitBuyRowPart::strip, {{90, 25, 270, 65}}},
         {LimitBuyRowPart::buy, {{375, 40, 75, 26}, kBuyStyle}},
         // Its x is the step from one tile to the next.
         {LimitBuyRowPart::tile, {{60, 0, 56, 65}}}}),
    kit::Layout<LimitBuyRowPart>(
        kit::Canvas::portrait,
        {{LimitBuyRowPart::background,
          {{0, 0, 330, 98}, {.backgroundImage = "KXJOYSDK.bundle/portrait/bg_timebuy"}}},
         {LimitBuyRowPart::name, {{0, 6, 305, 20}, kNameStyle}},
         {LimitBuyRowPart::count, {{245, 28, 70, 25}, countStyle(TextAlignment::Right)}},
         {LimitBuyRowPart::strip, {{5, 30, 245, 65}}},
         {LimitBuyRowPart::buy, {{250, 50, 70, 25}, kBuyStyle}},
         {LimitBuyRowPart::tile, {{48, 0, 45, 65}}}}),
};

// The bought title of the landscape row is larger than the price.
constexpr double kBoughtLandscapeSize = 16;
constexpr char kBought[] = "已购买";
/// Points, on the portrait strip's width only.
constexpr double kPortraitStripExtra = 5;

}  // namespace

std::string KXLimitBuyRow::countdownKey(const List& good) {
    // The name is part of the key, so two offers with one id but different names get different
    // keys. Id "12" with name "Gift" gives "7-12Giftxg".
    return "7-" + good.good_id + good.good_name + "xg";
}

void KXLimitBuyRow::didCreate() {
    TableViewCell::didCreate();
    const auto& layout = kLimitBuyRowLayout.of(canvas());
    auto& content = *contentView();
    contentBg_ = kit::image(content, layout[LimitBuyRowPart::background]);
    contentBg_->setUserInteractionEnabled(true);
    titleLabel_ = kit::label(*contentBg_, layout[LimitBuyRowPart::name]);
    countLabel_ = kit::label(*contentBg_, layout[LimitBuyRowPart::count]);
    scrollView_ = content.add<ScrollView>(layout[LimitBuyRowPart::strip].frame);
    getBtn_ = kit::button(content, layout[LimitBuyRowPart::buy]);
    getBtn_->addAction(weakAction(this, &KXLimitBuyRow::getBtnClick));
}

void KXLimitBuyRow::binData(const List& good) {
    // A copy is kept because startCountdown and getBtnClick read the good after this call has its
    // own argument behind it.
    listmodel_ = good;
    titleLabel_->setText(good.good_name);

    const auto key = countdownKey(good);
    // The time runs only with lost_time of at least 1 and is_buy of exactly 0. Another is_buy
    // value, such as 2, stops the time, but the bought title needs exactly 1.
    const bool counts = good.lost_time >= 1 && good.is_buy == 0;
    // Another good's time, or none, is never shown on this good's row.
    if (!counts || key != shownKey_) countLabel_->setText("");
    // Must come before startCountdown, which takes its key from here. The empty string matches no
    // tick, since a key begins with "7-".
    shownKey_ = counts ? key : std::string();
    // The cancel names this good's own key, not the one the row showed before, so the earlier
    // good's countdown is left running.
    if (counts)
        startCountdown();
    else
        KXMVCountdown::shareInstance().cancelTimer(key);

    const auto& layout = kLimitBuyRowLayout.of(canvas());
    const auto buy = layout[LimitBuyRowPart::buy];
    const bool bought = good.is_buy == 1;
    giftpage::setRowButton(*getBtn_, bought ? std::string(kBought) : good.money + "元购买", *buy.font(), !bought);
    // Comes after setRowButton so that this larger title is the one that stays: 16 times the
    // scale, against 12 for the price.
    if (bought && kit::isLandscape(canvas()))
        getBtn_->setAttributedTitle(AttributedText(
            kBought, {.font = Font::named(giftpage::kTitleFont, kBoughtLandscapeSize * buy.scale),
                      .color = giftpage::kButtonBrown,
                      .stroke = TextStroke{giftpage::kButtonBrown, -2}}));

    // The number of items differs between goods, so the tiles are built anew; without this the old
    // ones would stay under the new.
    scrollView_->removeAllSubviews();
    const auto step = layout[LimitBuyRowPart::tile];
    const auto count = static_cast<double>(good.items.size());
    for (std::size_t i = 0; i < good.items.size(); ++i) {
        auto tile = scrollView_->add<KXMVPropsButton>();
        // In landscape tiles start at 0, 60 and 120 units and are 56 wide, which leaves gaps of 4;
        // in portrait the step of 48 and width of 45 leave 3.
        tile->setFrame({step.frame.x * static_cast<double>(i), step.frame.y, step.frame.width, step.frame.height});
        tile->setUserInteractionEnabled(false);
        if (kit::isLandscape(canvas()))
            tile->setModel(good.items[i]);
        else
            tile->bindModel(good.items[i]);
    }
    // Three items take 3 x 60 = 180 units in landscape. In portrait they take 3 x 48 = 144 units,
    // and the 5 extra points are added unscaled.
    const double width = step.frame.x * count + (kit::isLandscape(canvas()) ? 0 : kPortraitStripExtra);
    scrollView_->setContentSize({width, layout.at(LimitBuyRowPart::tile).frame.height * step.scale});
}

// Both callbacks carry their own copy of the key or the name, because the row may be bound to
// another good by the time they run.
void KXLimitBuyRow::startCountdown() {
    const auto key = shownKey_;
    KXMVCountdown::shareInstance().time(
        static_cast<double>(listmodel_.lost_time),
        weakAction(this,
                   [this, key](double remaining) {
                       // After a rebind the captured key differs from shownKey_, and the tick is
                       // dropped without touching the label.
                       if (key == shownKey_) countLabel_->setText(giftpage::hoursText(remaining));
                   }),
        weakAction(this, [this, name = listmodel_.good_name](const std::string&) {
            // Reports the good whose time ran out, which need not be the one in listmodel_ by now.
            send(KXSubviewEventType::reload, name);
        }),
        key);
}

void KXLimitBuyRow::getBtnClick() {
    // The order is read from the good bound last; its id goes out twice, as remarks and as
    // good_id.
    send(KXSubviewEventType::order, {{"remarks", listmodel_.good_id},
                                     {"good_id", listmodel_.good_id},
                                     {"money", listmodel_.money},
                                     {"title", listmodel_.good_name}});
}

}  // namespace kx
