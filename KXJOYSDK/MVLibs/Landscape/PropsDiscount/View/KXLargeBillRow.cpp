/*
 * Draws one pack as a table row and reports a tap on its buy button. didCreate builds the fixed
 * views once from the layout of the subclass's canvas; binData then fills them, and may run many
 * times on the same row as the table reuses it. It keeps a copy of the pack, from which
 * getBtnClick makes the order object for the handler the page has set.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLargeBillRow.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/ui/AttributedText.h"

namespace kx {

using namespace os::ui;

namespace {

enum class LargeBillRowPart { content, titleBackground, title, strip, buy, tile };

constexpr char kTitleFont[] = "YouSheBiaoTiHei";
constexpr kit::Style kTitleStyle{
    .fontName = kTitleFont, .fontSize = 12, .textColor = Color::rgb(85, 53, 61), .alignment = TextAlignment::Center};
constexpr kit::Style kBuyStyle{.fontName = kTitleFont, .fontSize = 16};
constexpr auto kButtonBrown = Color::rgb(121, 94, 24);
/// Points, whatever the screen.
constexpr double kTitleSize = 16;
/// Points, on the portrait strip's width only.
constexpr double kPortraitStripExtra = 5;

const kit::TwinLayout<LargeBillRowPart> kLargeBillRowLayout{
    kit::Layout<LargeBillRowPart>(
        kit::Canvas::landscape,
        {{LargeBillRowPart::content,
          {{0, 14, 465, 105}, {.backgroundImage = "KXJOYSDK.bundle/gifts/limitbuy_cellbg"}}},
         {LargeBillRowPart::titleBackground,
          {{12, 0, 440, 35}, {.backgroundImage = "KXJOYSDK.bundle/gifts/largebill_titlebg"}}},
         {LargeBillRowPart::title, {{12, 0, 440, 28}, kTitleStyle}},
         {LargeBillRowPart::strip, {{30, 40, 330, 65}}},
         {LargeBillRowPart::buy, {{375, 54, 75, 30}, kBuyStyle}},
         // Its x is the step from one tile to the next.
         {LargeBillRowPart::tile, {{60, 0, 56, 65}}}}),
    kit::Layout<LargeBillRowPart>(
        kit::Canvas::portrait,
        {{LargeBillRowPart::content,
          {{0, 14, 330, 105}, {.backgroundImage = "KXJOYSDK.bundle/gifts/limitbuy_cellbg"}}},
         {LargeBillRowPart::titleBackground,
          {{12, 0, 306, 35}, {.backgroundImage = "KXJOYSDK.bundle/portrait/largebill_titlebg"}}},
         {LargeBillRowPart::title, {{12, 0, 306, 28}, kTitleStyle}},
         {LargeBillRowPart::strip, {{5, 40, 255, 65}}},
         {LargeBillRowPart::buy, {{260, 50, 60, 25}, kBuyStyle}},
         {LargeBillRowPart::tile, {{48, 0, 45, 65}}}}),
};

}  // namespace

// canvas() is pure virtual, so the views are built here and not in a constructor, where the
// subclass's answer could not be reached yet.
void KXLargeBillRow::didCreate() {
    TableViewCell::didCreate();
    setBackgroundColor(Color::clear());
    contentView()->setBackgroundColor(Color::clear());
    const auto& layout = kLargeBillRowLayout.of(canvas());
    auto& content = *contentView();
    // The banner, title, strip and button are siblings of this background, not children, so their
    // frames count from the row's top. The background starts at 14 and the banner at 0 with a
    // height of 35, so the banner overlaps its upper edge by 21.
    contentBg_ = kit::image(content, layout[LargeBillRowPart::content]);
    contentBg_->setUserInteractionEnabled(true);
    titleBg_ = kit::image(content, layout[LargeBillRowPart::titleBackground]);
    titleBg_->setUserInteractionEnabled(true);
    titleLabel_ = kit::label(content, layout[LargeBillRowPart::title]);
    scrollView_ = content.add<ScrollView>(layout[LargeBillRowPart::strip].frame);
    getBtn_ = kit::button(content, layout[LargeBillRowPart::buy]);
    getBtn_->addAction(weakAction(this, &KXLargeBillRow::getBtnClick));
}

os::Json KXLargeBillRow::purchase(const List& pack) {
    return {{"remarks", pack.ID}, {"good_id", pack.ID}, {"money", pack.pay_money}, {"title", pack.title}};
}

void KXLargeBillRow::binData(const List& pack) {
    // The copy serves the later tap: getBtnClick orders whatever pack was bound last.
    listmodel_ = pack;
    titleLabel_->setAttributedText(
        AttributedText(pack.title, {.font = Font::named(kTitleFont, kTitleSize),
                                    .pattern = kit::bundleImage(kit::ImageFolder::gifts, "fontchange"),
                                    .stroke = TextStroke{Color::rgb(191, 94, 29), -2},
                                    .shadow = TextShadow{Color::rgb(147, 104, 51), {0, 2}, 2}}));

    const auto& layout = kLargeBillRowLayout.of(canvas());
    // Only the value 1 counts as bought; with another value the button stays open for buying.
    const bool bought = pack.is_buy == 1;
    // This switch is what holds back a second order, as getBtnClick itself does not look at
    // is_buy. It is set in both directions, since a reused row may come from a bought pack.
    getBtn_->setUserInteractionEnabled(!bought);
    getBtn_->setBackgroundImage(kit::bundleImage(kit::ImageFolder::gifts, bought ? "time_btn_disabled" : "time_btn_normal"));
    getBtn_->setAttributedTitle(
        AttributedText(bought ? kBought : kBuy, {.font = layout[LargeBillRowPart::buy].font(),
                                                 .color = bought ? kButtonBrown : Color::white(),
                                                 .stroke = TextStroke{kButtonBrown, -2}}));

    // Without this, a reused row would keep the last pack's tiles under the new ones.
    scrollView_->removeAllSubviews();
    const auto step = layout[LargeBillRowPart::tile];
    for (std::size_t i = 0; i < pack.items.size(); ++i) {
        auto tile = scrollView_->add<KXMVPropsButton>();
        // Tiles stand one step apart, so at scale 1 the third one starts at 120 in landscape and
        // at 96 in portrait, with gaps of 4 and 3 between neighbours.
        tile->setFrame({step.frame.x * static_cast<double>(i), step.frame.y, step.frame.width, step.frame.height});
        tile->setUserInteractionEnabled(false);
        tile->setModel(pack.items[i]);
    }
    // The width decides whether the strip can scroll. At scale 1, five landscape items take 300
    // and fit the 330 strip, while six take 360 and scroll; in portrait six take 288 + 5 = 293
    // against 255.
    const double width = step.frame.x * static_cast<double>(pack.items.size()) +
                         (kit::isLandscape(canvas()) ? 0 : kPortraitStripExtra);
    scrollView_->setContentSize({width, step.frame.height});
}

// Without a handler the tap is dropped. The row changes nothing itself: the bought look comes with
// the next binData.
void KXLargeBillRow::getBtnClick() {
    if (eventHandlerBlock_) eventHandlerBlock_(KXSubviewEventType::order, purchase(listmodel_));
}

}  // namespace kx
