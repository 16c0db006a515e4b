/*
 * Builds one row of the grid from a table of places per layout, picked by `canvas()`, and refills
 * it for each tier. `didCreate` makes all five columns hidden with the button off; `binData` then
 * shows the columns the tier has rules for and lets the tier switch the button. Taps only read
 * what the last bind stored: the button passes on the tier's id and a tile shows the tip of its
 * own model.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOWRow.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftItemTips.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "os/ui/AttributedText.h"

namespace kx {

using namespace os::ui;

namespace {

// Each place is relative to the view that holds the part: the title lies in `titleBg`, `contentBg`
// in the cell's content view, and the rest in `contentBg`.
enum class OnlineRowPart { contentBg, titleBg, margin, tile, getBtn, bottomRule, title };

constexpr auto kGridYellow = Color::rgb(246, 222, 157);
constexpr auto kTitleYellow = Color::rgb(251, 205, 85);
constexpr auto kBrown = Color::rgb(121, 94, 24);
constexpr kit::Style kTitleStyle{
    .textColor = Color::rgb(114, 68, 11), .alignment = TextAlignment::Center, .lines = 0};
constexpr char kFont[] = "YouSheBiaoTiHei";

// The first column's separator and tile; the others follow one column width apart.
const kit::TwinLayout<OnlineRowPart> kOnlineRowLayout{
    kit::Layout<OnlineRowPart>(
        kit::Canvas::landscape,
        {{OnlineRowPart::contentBg, {{0, 0, 458, 78}, {.backgroundColor = kGridYellow}}},
         {OnlineRowPart::titleBg, {{0, 0, 48, 78}, {.backgroundColor = kTitleYellow}}},
         {OnlineRowPart::title, {{0, 0, 48, 78}, kTitleStyle}},
         {OnlineRowPart::margin, {{48, 0, 2, 76}, {.backgroundColor = Color::white()}}},
         {OnlineRowPart::tile, {{54, 12, 62, 66}}},
         {OnlineRowPart::getBtn, {{373, 25, 75, 26}}},
         {OnlineRowPart::bottomRule, {{0, 76, 458, 2}, {.backgroundColor = Color::white()}}}}),
    kit::Layout<OnlineRowPart>(
        kit::Canvas::portrait,
        {{OnlineRowPart::contentBg, {{0, 0, 325, 78}, {.backgroundColor = kGridYellow}}},
         {OnlineRowPart::titleBg, {{0, 0, 38, 78}, {.backgroundColor = kTitleYellow}}},
         {OnlineRowPart::title, {{0, 0, 38, 78}, kTitleStyle}},
         {OnlineRowPart::margin, {{38, 0, 2, 76}, {.backgroundColor = Color::white()}}},
         {OnlineRowPart::tile, {{36, 12, 50, 66}}},
         {OnlineRowPart::getBtn, {{287, 14, 36, 48}}},
         {OnlineRowPart::bottomRule, {{0, 76, 325, 2}, {.backgroundColor = Color::white()}}}})};

/// What differs between the layouts beside the places.
struct Looks {
    // Has to agree with the width of the page's headers, 64 in landscape and 50 in portrait, or
    // the tiles drift away from their level's header.
    double column;  ///< design units from one column to the next
    const char* title;
    const char* enabledImage;
    const char* disabledImage;
    Color disabledTitle;
    bool portraitTile;
    gifttips::TipRule tip;
};

const Looks kLandscape{
    64,     "一键领取", "KXJOYSDK.bundle/gifts/time_btn_normal", "KXJOYSDK.bundle/gifts/time_btn_disabled",
    kBrown, false,      {.bottom = 367, .shift = {55, 0}}};
const Looks kPortrait{50,
                      "一键\n领取",
                      "KXJOYSDK.bundle/portrait/online_btn_normal",
                      "KXJOYSDK.bundle/portrait/online_btn_disabled",
                      Color::rgb(85, 84, 84),
                      true,
                      {.bottom = 667, .right = 375, .shift = {-55, -55}}};

const Looks& looksOf(kit::Canvas canvas) {
    return kit::isLandscape(canvas) ? kLandscape : kPortrait;
}

// Moves the first column's place to column k. The frame is already scaled, so the step is scaled
// as well. In landscape the fifth tile (k = 4) starts at 54 + 4 * 64 = 310 design units and ends
// at 372, just before the button at 373; in portrait it ends at 36 + 200 + 50 = 286, before the
// button at 287. A sixth column would run under the button.
kit::Placed column(kit::Placed place, const Looks& looks, std::size_t k) {
    place.frame.x += looks.column * static_cast<double>(k) * place.scale;
    return place;
}

}  // namespace

// Runs before any tier is known. Actions are attached here and not in `binData`, because a reused
// row is bound many times and would otherwise collect one more handler with each bind.
void KXOWRow::didCreate() {
    TableViewCell::didCreate();
    setBackgroundColor(Color::clear());
    const auto& table = kOnlineRowLayout.of(canvas());
    const auto& looks = looksOf(canvas());
    contentBg_ = kit::box(*contentView(), table[OnlineRowPart::contentBg]);
    titleBg_ = kit::box(*contentBg_, table[OnlineRowPart::titleBg]);
    titleLabel_ = kit::label(*titleBg_, table[OnlineRowPart::title]);
    for (std::size_t k = 0; k < kColumns; ++k) {
        margins_[k] = kit::box(*contentBg_, column(table[OnlineRowPart::margin], looks, k));
        margins_[k]->setHidden(true);
        auto& tile = tiles_[k];
        tile = contentBg_->add<KXMVPropsButton>();
        tile->setFrame(column(table[OnlineRowPart::tile], looks, k).frame);
        tile->setUserInteractionEnabled(true);
        tile->setHidden(true);
        // Captures the index by value and looks the tile up at the tap, since `tile` is a
        // reference local to this loop pass.
        tile->addAction(weakAction(this, [this, k] { clickFixedBtn(*tiles_[k]); }));
    }
    const auto button = table[OnlineRowPart::getBtn];
    getBtn_ = kit::button(*contentBg_, button);
    // The portrait title holds a line break, so the label must not be limited to one line.
    getBtn_->titleLabel()->setNumberOfLines(0);
    getBtn_->titleLabel()->setLineBreakMode(LineBreakMode::WordWrap);
    getBtn_->addAction(weakAction(this, &KXOWRow::getBtnClick));
    kit::box(*contentBg_, table[OnlineRowPart::bottomRule]);
    showButton(false);
}

// Sets interaction, image and title together, so the button never looks open while it ignores
// taps. The title is built anew each time because its colour and stroke are part of the attributed
// text.
void KXOWRow::showButton(bool enabled) {
    const auto& looks = looksOf(canvas());
    const auto font = Font::named(kFont, 12 * kit::scaleOf(canvas()));
    getBtn_->setUserInteractionEnabled(enabled);
    getBtn_->setBackgroundImageNamed(enabled ? looks.enabledImage : looks.disabledImage);
    const TextStyle style =
        enabled ? TextStyle{.font = font, .color = Color::white(), .stroke = TextStroke{kBrown, -2}}
                : TextStyle{.font = font, .color = looks.disabledTitle};
    getBtn_->setAttributedTitle(AttributedText(looks.title, style));
}

void KXOWRow::binData(const OTMenu_InfoList& tier) {
    listmodel_ = tier;
    const double s = kit::scaleOf(canvas());
    static constexpr std::string_view kLead = "累计在线\n";
    auto title = AttributedText(std::string(kLead) + tier.online_times + "分钟",
                                {.font = Font::named(kFont, 10 * s), .color = Color::rgb(114, 68, 11)});
    // The range counts bytes, as `size()` does. The lead is four Chinese characters and a line
    // break, 13 bytes in UTF-8, so "30" minutes gives the range {13, 2} and only the number turns
    // red.
    title.addStyle({.color = Color::rgb(251, 53, 53)}, {kLead.size(), tier.online_times.size()});
    titleLabel_->setAttributedText(std::move(title));

    // Column k is pay rule k: a rule without its item leaves its column empty rather than moving the
    // items after it under another level's header and mark.
    const bool portraitTile = looksOf(canvas()).portraitTile;
    for (std::size_t k = 0; k < kColumns; ++k) {
        const OTPay_Rules* rule = k < tier.pay_rules.size() ? &tier.pay_rules[k] : nullptr;
        // The separator follows the rule and the tile follows the item. With three rules of which
        // the second has no item, separators 0 to 2 show, tiles 0 and 2 show, and columns 3 and 4
        // stay empty.
        margins_[k]->setHidden(!rule);
        auto& tile = *tiles_[k];
        tile.setHidden(!rule || !rule->items);
        // A hidden tile keeps the model and mark of an earlier bind; this does no harm to the
        // display as long as the tile is hidden first.
        if (!rule || !rule->items) continue;
        if (portraitTile)
            tile.bindModel(*rule->items);
        else
            tile.setModel(*rule->items);
        // Any value other than 0 shows the claimed mark. It is set on both outcomes, so a reused
        // tile does not keep the mark of another tier.
        tile.maskingIcon()->setHidden(rule->is_get == 0);
    }
    // Rules beyond the fifth show no tile and still count.
    showButton(tier.canClaim());
}

// Sends the id of the tier bound last; without a handler the tap does nothing.
void KXOWRow::getBtnClick() {
    if (eventHandlerBlock_) eventHandlerBlock_(kClaimCode, os::Json{{"good_id", listmodel_.tid}});
}

// The tile's own model feeds the tip, so it matches the item on screen. The host, the tip rule and
// the scale must come from the same layout, because the rule's limits are given in that layout's
// units.
void KXOWRow::clickFixedBtn(const KXMVPropsButton& tile) {
    const bool landscape = kit::isLandscape(canvas());
    View* host = landscape ? gifttips::panelOf(tile) : gifttips::portraitGiftsWindow();
    gifttips::showTip(tile, host, tile.model(), looksOf(canvas()).tip, kit::scaleOf(canvas()));
}

}  // namespace kx
