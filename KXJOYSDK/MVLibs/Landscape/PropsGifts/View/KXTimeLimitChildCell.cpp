/*
 * Shows one limited-time offer as a row: its fixed gifts, then either slots the player fills or a
 * plain list of optional gifts, and a buy button. binData() stores the offer and rebuilds the
 * strip; a tap on a tile then opens a tip or the chooser, depending on the tile's state. A pick is
 * written back to listModel_.temporaryDic, which a later tap, the next choice and the buy button
 * all read. bindings_ counts the bindings, so that a pick arriving late can tell whether the row
 * still shows the same offer.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTimeLimitChildCell.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/ui/ProgressHUD.h"

namespace kx {

using namespace os::ui;

namespace {

enum class TimeLimitChildPart { titleBg, name, background, buy, strip, tile, gap, plus };

constexpr kit::Style kNameStyle{.fontName = giftpage::kTextFont,
                                .fontSize = 12,
                                .textColor = giftpage::kDark,
                                .alignment = TextAlignment::Left};
constexpr kit::Style kBuyStyle{.fontName = giftpage::kTitleFont, .fontSize = 14, .textColor = Color::white()};
constexpr kit::Style kTitleBg{.backgroundImage = "KXJOYSDK.bundle/gifts/time_titlebg"};
constexpr kit::Style kPlus{.backgroundImage = "KXJOYSDK.bundle/gifts/time_addimg"};

// The tile's x is the step from one tile to the next, the gap's width the space after the fixed ones,
// and the "+" mark's x and y are from the last fixed tile's right edge and top.
const kit::TwinLayout<TimeLimitChildPart> kTimeLimitChildLayout{
    kit::Layout<TimeLimitChildPart>(kit::Canvas::landscape,
                                    {{TimeLimitChildPart::titleBg, {{0, 0, 169, 20}, kTitleBg}},
                                     {TimeLimitChildPart::name, {{10, 0, 200, 20}, kNameStyle}},
                                     {TimeLimitChildPart::background, {{0, 20, 325, 78}}},
                                     {TimeLimitChildPart::buy, {{378, 36, 78, 30}, kBuyStyle}},
                                     {TimeLimitChildPart::strip, {{0, 28, 378, 65}}},
                                     {TimeLimitChildPart::tile, {{56, 0, 50, 65}}},
                                     {TimeLimitChildPart::gap, {{0, 0, 55, 0}}},
                                     {TimeLimitChildPart::plus, {{21, 16, 14, 14}, kPlus}}}),
    kit::Layout<TimeLimitChildPart>(
        kit::Canvas::portrait,
        {{TimeLimitChildPart::titleBg, {{0, 0, 169, 20}, kTitleBg}},
         {TimeLimitChildPart::name, {{10, 0, 200, 20}, kNameStyle}},
         {TimeLimitChildPart::background,
          {{0, 20, 325, 78}, {.backgroundImage = "KXJOYSDK.bundle/portrait/bg_portime"}}},
         {TimeLimitChildPart::buy, {{262, 36, 58, 26}, kBuyStyle}},
         {TimeLimitChildPart::strip, {{5, 28, 252, 65}}},
         {TimeLimitChildPart::tile, {{45, 5, 40, 65}}},
         {TimeLimitChildPart::gap, {{0, 0, 20, 0}}},
         {TimeLimitChildPart::plus, {{5, 12, 14, 14}, kPlus}}}),
};

constexpr auto kBoughtColor = Color::rgb(101, 80, 46);
constexpr char kBuy[] = "购 买";
constexpr char kBought[] = "已购买";

// The key of a slot in temporaryDic. binData() and choose() both go through it, so a pick is found
// again under the tag it was stored with.
std::string slotKey(long tag) {
    return std::to_string(tag);
}

}  // namespace

// Slots exist only when is_all_fixed is 1. A negative optional_num gives none, and one above
// kMostSlots is cut to kMostSlots.
int64_t KXTimeLimitChildCell::slotCount(const TLList& offer) {
    if (offer.is_all_fixed != 1) return 0;
    return std::clamp<int64_t>(offer.optional_num, 0, kMostSlots);
}

void KXTimeLimitChildCell::didCreate() {
    TableViewCell::didCreate();
    auto& content = *contentView();
    bgPorView_ = kit::image(content, kTimeLimitChildLayout[TimeLimitChildPart::background],
                            kit::bundlePath(kit::ImageFolder::portrait, "bg_portime"));
    bgPorView_->setUserInteractionEnabled(true);
    titleBgImage_ = kit::image(content, kTimeLimitChildLayout[TimeLimitChildPart::titleBg]);
    giftNameLabel_ = kit::label(*titleBgImage_, kTimeLimitChildLayout[TimeLimitChildPart::name]);
    fixView_ = content.add<ScrollView>(kTimeLimitChildLayout[TimeLimitChildPart::strip].frame);
    buyBtn_ = kit::button(content, kTimeLimitChildLayout[TimeLimitChildPart::buy]);
    buyBtn_->addAction(weakAction(this, &KXTimeLimitChildCell::buyBtnClick));
    // Also run here so that a row not yet bound already hides the portrait background in
    // landscape.
    layOut();
}

// The layout follows the status bar at each binding.
void KXTimeLimitChildCell::layOut() {
    const bool landscape = kit::isLandscape(kit::Canvas::current);
    bgPorView_->setHidden(landscape);
    bgPorView_->setFrame(kTimeLimitChildLayout[TimeLimitChildPart::background].frame);
    titleBgImage_->setFrame(kTimeLimitChildLayout[TimeLimitChildPart::titleBg].frame);
    giftNameLabel_->setFrame(kTimeLimitChildLayout[TimeLimitChildPart::name].frame);
    fixView_->setFrame(kTimeLimitChildLayout[TimeLimitChildPart::strip].frame);
    buyBtn_->setFrame(kTimeLimitChildLayout[TimeLimitChildPart::buy].frame);
}

void KXTimeLimitChildCell::binData(const TLList& offer) {
    // Makes any chooser opened for the previous offer out of date; see the check in choose().
    ++bindings_;
    listModel_ = offer;
    layOut();
    giftNameLabel_->setText(offer.gift_name);

    const auto buy = kTimeLimitChildLayout[TimeLimitChildPart::buy];
    const bool bought = offer.is_buy == 1;
    buyBtn_->setBackgroundImageNamed(
        kit::bundlePath(kit::ImageFolder::gifts, bought ? "time_btn_disabled" : "time_btn_normal"));
    // Set on each binding in both directions, so a row that showed a bought offer can be tapped
    // again for one that isn't.
    buyBtn_->setUserInteractionEnabled(!bought);
    buyBtn_->setAttributedTitle(bought ? AttributedText(kBought, {.font = *buy.font(), .color = kBoughtColor})
                                       : giftpage::buttonTitle(kBuy, *buy.font(), true));

    fixView_->removeAllSubviews();
    const auto tile = kTimeLimitChildLayout[TimeLimitChildPart::tile];
    const auto fixed = static_cast<int64_t>(offer.fixed_gift.size());
    const int64_t slots = slotCount(offer);
    // Without slots, every optional gift follows the fixed ones as a plain tile.
    const int64_t after = offer.is_all_fixed == 1 ? slots : static_cast<int64_t>(offer.optional_gift.size());
    const double gap = fixed > 0 ? kTimeLimitChildLayout[TimeLimitChildPart::gap].frame.width : 0;
    for (int64_t i = 0; i < fixed + after; ++i) {
        // The index runs on across both groups and the gap is added once. In landscape, two fixed
        // gifts and two slots sit at 0, 56, 55 + 112 = 167 and 223. With no fixed gift the gap is
        // 0, so the strip still starts at the left.
        const double x = (i < fixed ? 0 : gap) + tile.frame.x * static_cast<double>(i);
        auto button = fixView_->add<KXMVFixButton>();
        button->setFrame({x, tile.frame.y, tile.frame.width, tile.frame.height});
        button->setUserInteractionEnabled(true);
        if (i < fixed) {
            auto item = offer.fixed_gift[static_cast<std::size_t>(i)];
            // The state decides what a tap does: 1 opens the tip, while 2 (a filled slot) and 3
            // (an empty one) open the chooser. It is set on a copy, as the offer is const.
            item.state = 1;
            button->setModel(item);
        } else if (offer.is_all_fixed == 1) {
            // Slots are numbered from kFirstSlotTag without counting the fixed gifts, so a slot's
            // key does not depend on how many of those there are.
            const long tag = kFirstSlotTag + static_cast<long>(i - fixed);
            button->setTag(tag);
            const auto chosen = offer.temporaryDic.find(slotKey(tag));
            // An empty slot shows the "add" look.
            button->setModel(chosen != offer.temporaryDic.end() ? chosen->second : Fixed_Gift{.state = 3});
        } else {
            auto item = offer.optional_gift[static_cast<std::size_t>(i - fixed)];
            item.state = 1;
            button->setModel(item);
        }
        button->addAction(weakAction(this, [this, tile = weak(button.get())] {
            if (const auto tapped = tile.lock()) clickFixedBtn(*tapped);
        }));
        // Drawn once, in the gap after the last fixed gift. In the landscape example that tile
        // ends at 106, so the mark runs from 127 to 141, short of the next tile at 167. With no
        // fixed gift the condition is never met.
        if (i == fixed - 1) {
            auto plus = kTimeLimitChildLayout[TimeLimitChildPart::plus];
            const auto last = button->frame();
            plus.frame = {last.maxX() + plus.frame.x, last.y + plus.frame.y, plus.frame.width, plus.frame.height};
            kit::image(*fixView_, plus);
        }
    }
    fixView_->setContentSize({gap + tile.frame.x * static_cast<double>(fixed + after),
                              kTimeLimitChildLayout.at(TimeLimitChildPart::tile).frame.height * tile.scale});
}

void KXTimeLimitChildCell::clickFixedBtn(KXMVFixButton& tile) {
    // choose() offers a gift only while no slot holds its mid, so equal sizes mean the optional
    // gifts are used up: three gifts and three filled slots leave nothing to pick. This comes
    // before the state check, so it applies to a tap on any tile.
    if (listModel_.is_all_fixed == 1 && listModel_.temporaryDic.size() == listModel_.optional_gift.size()) {
        ProgressHUD::showError(kNothingLeft);
        return;
    }
    if (tile.model().state == 1)
        showTip(tile);
    else
        choose(tile);
}

void KXTimeLimitChildCell::showTip(const KXMVFixButton& tile) const {
    if (kit::isLandscape(kit::Canvas::current))
        giftpage::showTip(tile, giftpage::pageContentOf(tile), tile.model(), giftpage::TipRule::besidePage);
    else
        giftpage::showTip(tile, giftpage::portraitWindowOf(tile), tile.model(), giftpage::TipRule::inScreen, 20);
}

// Offers the optional gifts whose mid is in no slot. The tapped slot's own gift counts as taken
// too, so changing a pick lists only the others.
void KXTimeLimitChildCell::choose(KXMVFixButton& tile) {
    auto offer = std::make_shared<std::vector<Optional_Gift>>();
    for (const auto& item : listModel_.optional_gift) {
        const bool taken = std::ranges::any_of(listModel_.temporaryDic,
                                               [&](const auto& slot) { return slot.second.mid == item.mid; });
        if (!taken) offer->push_back(item);
    }
    // Created at the first choice and kept; the list and the block are set anew for each tap.
    if (!propsView_) propsView_ = make<KXMVOptionalGiftView>();
    propsView_->setGiftArray(std::move(offer));
    // The pick belongs to the offer on show now, whatever the row shows when it comes.
    propsView_->setChooseBlock(weakAction(
        this, [this, tapped = shared(&tile), key = slotKey(tile.tag()), shown = listModel_, binding = bindings_,
               select = selectBlock_](const Optional_Gift& picked) {
            auto item = picked;
            item.state = 2;
            auto chosen = shown.temporaryDic;
            // Replaces the slot's earlier pick, if there was one, so a slot never holds two gifts.
            chosen[key] = item;
            // If the chooser opened at binding 7 and the row has since been bound again, bindings_
            // is 8: the tile and listModel_ are left alone, and only the block captured at the tap
            // hears of the pick.
            if (binding == bindings_) {
                tapped->setModel(item);
                listModel_.temporaryDic = chosen;
            }
            if (select) select(chosen);
        }));
    propsView_->show();
}

void KXTimeLimitChildCell::buyBtnClick() {
    // Stops the order while the offer still needs a choice; the handler is not called and the
    // player sees a message instead.
    if (listModel_.needsChoice()) {
        ProgressHUD::showError(kChooseFirst);
        return;
    }
    if (!eventHandlerBlock_) return;
    // Built from listModel_ at the tap, so picks made since the last binding are already in the
    // offer that remarks() is called on.
    eventHandlerBlock_(KXSubviewEventType::order, {{"remarks", listModel_.remarks()},
                                                   {"good_id", listModel_.good_id},
                                                   {"money", listModel_.gift_money},
                                                   {"title", listModel_.gift_name}});
}

}  // namespace kx
