/*
 * Fills a shop row with a gift's title, a strip of item tiles and a button to claim or exchange
 * it. didCreate builds the fixed views for the current canvas; binShopData stores the gift and
 * rebuilds the tiles and the button's look from it. A tap on the button sends the stored gift's id
 * through the event block, and a tap on a tile opens a bubble about that item.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVShopGiftCoinCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftTips.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/ui/AttributedText.h"

namespace kx {

using namespace os::ui;

namespace {

enum class GiftCoinPart { contentBg, title, strip, button };

constexpr auto kGold = Color::rgb(121, 94, 24);

// Title, strip and button are relative to the background. The strip reaches its foot on both
// canvases: 30 + 64 = 94.
const kit::TwinLayout<GiftCoinPart> kGiftCoinLayout{
    kit::Layout<GiftCoinPart>(kit::Canvas::landscape, {{GiftCoinPart::contentBg, {{0, 0, 425, 94}}},
                                                       {GiftCoinPart::title, {{0, 8, 408, 18}}},
                                                       {GiftCoinPart::strip, {{12, 30, 328, 64}}},
                                                       {GiftCoinPart::button, {{350, 35, 65, 26}}}}),
    kit::Layout<GiftCoinPart>(kit::Canvas::portrait, {{GiftCoinPart::contentBg, {{0, 0, 300, 94}}},
                                                      {GiftCoinPart::title, {{0, 8, 285, 18}}},
                                                      {GiftCoinPart::strip, {{5, 30, 235, 64}}},
                                                      {GiftCoinPart::button, {{248, 35, 45, 26}}}}),
};

constexpr kit::Style kTitleStyle{.fontName = "YouSheBiaoTiHei",
                                 .fontSize = 10,
                                 .textColor = Color::rgb(103, 81, 48),
                                 .alignment = TextAlignment::Center};

}  // namespace

void KXMVShopGiftCoinCell::didCreate() {
    TableViewCell::didCreate();
    setBackgroundColor(Color::clear());
    contentView()->setBackgroundColor(Color::clear());
    const auto canvas = kit::Canvas::current;
    contentBg_ = kit::image(*contentView(), kGiftCoinLayout(canvas, GiftCoinPart::contentBg),
                            kit::bundlePath(kit::ImageFolder::gifts, "bg_totalcharge"));
    contentBg_->setUserInteractionEnabled(true);
    auto title = kGiftCoinLayout(canvas, GiftCoinPart::title);
    // The layout holds only the title's frame; the style is the same for both canvases and has to
    // be in place before the label is built from it.
    title.style = kTitleStyle;
    titleLabel_ = kit::label(*contentBg_, title);
    scrollView_ = contentBg_->add<ScrollView>(kGiftCoinLayout(canvas, GiftCoinPart::strip).frame);
    getBtn_ = kit::button(*contentBg_, kGiftCoinLayout(canvas, GiftCoinPart::button));
    getBtn_->addAction(weakAction(this, &KXMVShopGiftCoinCell::getBtnClick));
}

void KXMVShopGiftCoinCell::binShopData(const KXMVShopGiftModel& gift) {
    // Kept for getBtnClick, which needs the id after this call.
    listmodel_ = gift;
    titleLabel_->setText(gift.title);

    scrollView_->removeAllSubviews();
    const double s = kit::scaleOf(kit::Canvas::current);
    const auto& items = gift.shownItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto tile = scrollView_->add<KXMVPropsButton>();
        // Tiles start at 0, 56 and 112 units and are 50 wide, which leaves gaps of 6; the whole
        // frame is scaled afterwards.
        tile->setFrame(os::Rect{56.0 * i, 0, 50, 65}.scaled(s));
        tile->setUserInteractionEnabled(true);
        tile->setModel(items[i]);
        // The tile holds this action, so a strong pointer to itself would keep it alive after
        // removeAllSubviews. If the tile is gone, the tap is ignored.
        tile->addAction(weakAction(this, [this, tile = std::weak_ptr(tile)] {
            if (const auto tapped = tile.lock()) clickFixedBtn(*tapped);
        }));
    }
    // Five items take 280 units and fit the landscape strip of 328; six take 336 and scroll. The
    // height equals the strip's, which leaves nothing to scroll vertically.
    scrollView_->setContentSize({56.0 * items.size() * s, 64 * s});

    // A gift with its own item list is claimed, any other exchanged.
    const bool claim = gift.itemArray.has_value();
    // Status 1 alone means done. The choice of wording rests on itemArray being present, not on
    // its size, so a gift with an empty list of its own still reads as claimed.
    const bool done = gift.status == 1;
    // One unit smaller in portrait, where the button is 45 units wide instead of 65.
    const auto font = Font::named("YouSheBiaoTiHei", (kit::isLandscape(kit::Canvas::current) ? 14 : 13) * s);
    // Both branches set title and background, since a reused row may still carry the other
    // state's.
    if (done) {
        getBtn_->setAttributedTitle(AttributedText(claim ? "已领取" : "已兑换", {.font = font, .color = kGold}));
        getBtn_->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "time_btn_disabled"));
    } else {
        getBtn_->setAttributedTitle(AttributedText(
            claim ? "领 取" : "兑 换",
            {.font = font, .color = Color::white(), .stroke = TextStroke{.color = kGold, .width = -2}}));
        getBtn_->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "time_btn_normal"));
    }
    // Set in both directions, so that a row reused after a finished gift takes taps again.
    getBtn_->setUserInteractionEnabled(!done);
}

void KXMVShopGiftCoinCell::getBtnClick() {
    // Without an event block the tap does nothing.
    if (eventHandlerBlock_) eventHandlerBlock_(KXSubviewEventType::exchange, os::Json{{"good_id", listmodel_.ID}});
}

void KXMVShopGiftCoinCell::clickFixedBtn(const KXMVPropsButton& tile) {
    const bool landscape = kit::isLandscape(kit::Canvas::current);
    // In landscape the bubble belongs to the page around this cell and uses the beside rule; in
    // portrait it belongs to the gifts window and uses the inside rule. The tile is captured by
    // reference, and the caller's locked pointer keeps it alive for the length of this call.
    gifttips::showBubble(
        tile, landscape ? gifttips::pageOf(*this) : gifttips::portraitGiftsWindow(),
        [&tile](KXFloatTipView& tip) { tip.setModel(tile.model()); },
        landscape ? gifttips::Rule::beside : gifttips::Rule::inside);
}

}  // namespace kx
