/*
 * Shows one reward tier as a table row whose views are created once and refilled by each
 * binData(). Binding stores the tier, lays the row out for the current orientation, rebuilds the
 * item tiles and sets the claim button from the tier's two flags. Taps go two ways: an item opens
 * its tip directly, while the claim button passes the stored tier's id to the event handler.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTCChildCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx {

using namespace os::ui;

namespace {

enum class ChargeChildPart { background, title, strip, claim, tile };

constexpr kit::Style kTitleStyle{.fontName = giftpage::kTitleFont,
                                 .fontSize = 10,
                                 .textColor = Color::rgb(103, 81, 48),
                                 .alignment = TextAlignment::Center};
constexpr kit::Style claimStyle(double size) {
    return {.fontName = giftpage::kTitleFont, .fontSize = size};
}
constexpr kit::Style kBackground{.backgroundImage = "KXJOYSDK.bundle/gifts/bg_totalcharge"};

// The tile's x is the step from one tile to the next; the strip is 64 high.
const kit::TwinLayout<ChargeChildPart> kChargeChildLayout{
    kit::Layout<ChargeChildPart>(kit::Canvas::landscape,
                                 {{ChargeChildPart::background, {{0, 0, 458, 94}, kBackground}},
                                  {ChargeChildPart::title, {{0, 8, 438, 18}, kTitleStyle}},
                                  {ChargeChildPart::strip, {{24, 30, 349, 64}}},
                                  {ChargeChildPart::claim, {{373, 35, 75, 26}, claimStyle(14)}},
                                  {ChargeChildPart::tile, {{56, 0, 50, 65}}}}),
    kit::Layout<ChargeChildPart>(kit::Canvas::portrait,
                                 {{ChargeChildPart::background, {{0, 0, 275, 94}, kBackground}},
                                  {ChargeChildPart::title, {{0, 8, 265, 18}, kTitleStyle}},
                                  {ChargeChildPart::strip, {{5, 30, 215, 64}}},
                                  {ChargeChildPart::claim, {{225, 35, 45, 26}, claimStyle(13)}},
                                  {ChargeChildPart::tile, {{56, 0, 50, 65}}}}),
};

constexpr double kStripHeight = 64;

}  // namespace

void KXTCChildCell::didCreate() {
    TableViewCell::didCreate();
    contentBg_ = kit::image(*contentView(), kChargeChildLayout[ChargeChildPart::background]);
    // The strip and the claim button are children of this image view, so it has to accept touches
    // for them to receive any.
    contentBg_->setUserInteractionEnabled(true);
    titleLabel_ = kit::label(*contentBg_, kChargeChildLayout[ChargeChildPart::title]);
    scrollView_ = contentBg_->add<ScrollView>(kChargeChildLayout[ChargeChildPart::strip].frame);
    getBtn_ = kit::button(*contentBg_, kChargeChildLayout[ChargeChildPart::claim]);
    getBtn_->addAction(weakAction(this, &KXTCChildCell::getBtnClick));
}

// The layout follows the status bar at each binding.
void KXTCChildCell::layOut() {
    contentBg_->setFrame(kChargeChildLayout[ChargeChildPart::background].frame);
    titleLabel_->setFrame(kChargeChildLayout[ChargeChildPart::title].frame);
    scrollView_->setFrame(kChargeChildLayout[ChargeChildPart::strip].frame);
    getBtn_->setFrame(kChargeChildLayout[ChargeChildPart::claim].frame);
}

// Can be called again for another tier; whatever the last one left in the row is overwritten or
// removed.
void KXTCChildCell::binData(const TCSBList& tier) {
    listmodel_ = tier;
    layOut();
    const bool landscape = kit::isLandscape(kit::Canvas::current);
    titleLabel_->setText(landscape ? tier.sendertitle + " " + tier.title
                                   : tier.sendertitle + " " + tier.total_money + "元");

    // The tiles belong to the previous tier; without this the new ones would pile up on top of
    // them.
    scrollView_->removeAllSubviews();
    const auto tile = kChargeChildLayout[ChargeChildPart::tile];
    for (std::size_t i = 0; i < tier.items.size(); ++i) {
        auto button = scrollView_->add<KXMVPropsButton>();
        // Tiles are 50 wide and step by 56, which leaves 6 between them: x is 0, 56, 112 in table
        // units.
        button->setFrame({tile.frame.x * static_cast<double>(i), 0, tile.frame.width, tile.frame.height});
        button->setUserInteractionEnabled(true);
        button->setModel(tier.items[i]);
        // The button owns this action, so it holds the button weakly; a strong pointer would make
        // the button keep itself alive.
        button->addAction(weakAction(this, [this, tapped = weak(button.get())] {
            if (const auto shown = tapped.lock()) clickFixedBtn(*shown);
        }));
    }
    // One step per tile: five items need 280 units, which fit the landscape strip of 349 but
    // scroll in the portrait one of 215. The height equals the strip's, so nothing scrolls
    // vertically.
    scrollView_->setContentSize({tile.frame.x * static_cast<double>(tier.items.size()), kStripHeight * tile.scale});

    const bool open = tier.is_open == 1;
    // is_get counts only while the tier is open. A closed tier therefore shows the claim title
    // even with is_get = 1, and the last argument below is true only for an open, unclaimed tier.
    const bool claimed = open && tier.is_get == 1;
    giftpage::setRowButton(*getBtn_, claimed ? kClaimed : kClaim,
                           *kChargeChildLayout[ChargeChildPart::claim].font(), open && !claimed);
}

// The orientation is read at the tap, and it decides both the view that hosts the tip and the rule
// for placing it.
void KXTCChildCell::clickFixedBtn(const KXMVPropsButton& tile) const {
    if (kit::isLandscape(kit::Canvas::current))
        giftpage::showTip(tile, giftpage::hostTableOf(tile), tile.model(), giftpage::TipRule::besidePage);
    else
        giftpage::showTip(tile, giftpage::portraitGiftCenter(), tile.model(), giftpage::TipRule::inScreen, 55);
}

void KXTCChildCell::getBtnClick() {
    // listmodel_ is the tier bound last, so the id matches the row on show. With no handler set
    // the tap is dropped.
    if (eventHandlerBlock_) eventHandlerBlock_(static_cast<KXSubviewEventType>(2), {{"good_id", listmodel_.full_id}});
}

}  // namespace kx
