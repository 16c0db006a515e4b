/*
 * Lays out the token pop-up and its rule rows, and carries a claim from a tap to the updated list.
 * The owner passes in the rules, user info and blocks through setters, then calls `show`, which
 * presents the panel and reloads the table. Binding a row gives it a handler that holds its rule,
 * so a tap on its button leads to `claim`, which sends the request. The answer is taken to the
 * main queue, where the stored list is changed first, then the rows on screen, and the owner's
 * block is called last. The buy buttons take a shorter path and only pass an index to the owner's
 * buy block.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVBuyLuckFlopView.h"

#include <string>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

// Keys into both layouts below. `row` and `panel` are not views of their own: only the height of
// `row` and the size of `panel` are read.
enum class BuyLuckFlopPart {
    panel,
    backBg,
    closeBtn,
    table,
    baijinOne,
    baijinTen,
    zhizunOne,
    zhizunTen,
    row,
    content,
    getBtn
};

constexpr char kTitleFont[] = "YouSheBiaoTiHei";
constexpr auto kButtonBrown = Color::rgb(121, 94, 24);
/// What a row sends when its claim button is tapped.
constexpr auto kClaimEvent = static_cast<KXSubviewEventType>(12);
// Goes out with each claim as the menu id. `KXLuckyCardPage::kMenu` holds the same value
// separately, so a change to one must be made in the other.
constexpr char kMenu[] = "19";

constexpr kit::Style kContentStyle{.fontName = "Helvetica",
                                   .fontSize = 12,
                                   .textColor = Color::rgb(136, 98, 69),
                                   .alignment = TextAlignment::Left,
                                   .lines = 0};

// One frame table per orientation, with the same keys in both. In portrait the parts placed on the
// panel sit 10 further left (the table at 55 instead of 65) and rows are 44 high instead of 50,
// while the frames inside a row are the same.
const kit::TwinLayout<BuyLuckFlopPart> kBuyLuckFlopLayout{
    kit::Layout<BuyLuckFlopPart>(kit::Canvas::landscape,
                                 {{BuyLuckFlopPart::panel, {{0, 0, 380, 286}}},
                                  {BuyLuckFlopPart::backBg, {{0, 0, 360, 286}}},
                                  {BuyLuckFlopPart::closeBtn, {{345, 10, 36, 36}}},
                                  {BuyLuckFlopPart::table, {{65, 50, 290, 160}}},
                                  {BuyLuckFlopPart::baijinOne, {{63, 253, 62, 30}}},
                                  {BuyLuckFlopPart::baijinTen, {{130, 253, 62, 30}}},
                                  {BuyLuckFlopPart::zhizunOne, {{218, 253, 62, 30}}},
                                  {BuyLuckFlopPart::zhizunTen, {{285, 253, 62, 30}}},
                                  {BuyLuckFlopPart::row, {{0, 0, 290, 50}}},
                                  {BuyLuckFlopPart::content, {{0, 5, 220, 40}, kContentStyle}},
                                  {BuyLuckFlopPart::getBtn, {{220, 12, 60, 26}}}}),
    kit::Layout<BuyLuckFlopPart>(kit::Canvas::portrait,
                                 {{BuyLuckFlopPart::panel, {{0, 0, 375, 286}}},
                                  {BuyLuckFlopPart::backBg, {{-10, 0, 360, 286}}},
                                  {BuyLuckFlopPart::closeBtn, {{335, 10, 36, 36}}},
                                  {BuyLuckFlopPart::table, {{55, 50, 290, 160}}},
                                  {BuyLuckFlopPart::baijinOne, {{53, 253, 62, 30}}},
                                  {BuyLuckFlopPart::baijinTen, {{120, 253, 62, 30}}},
                                  {BuyLuckFlopPart::zhizunOne, {{208, 253, 62, 30}}},
                                  {BuyLuckFlopPart::zhizunTen, {{275, 253, 62, 30}}},
                                  {BuyLuckFlopPart::row, {{0, 0, 290, 44}}},
                                  {BuyLuckFlopPart::content, {{0, 5, 220, 40}, kContentStyle}},
                                  {BuyLuckFlopPart::getBtn, {{220, 12, 60, 26}}}}),
};

std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

// Titles built by hand carry their own font, so their size is multiplied by this factor in the
// code: at a scale of 1.5, the 14 of a row title becomes 21.
double designScale() {
    return kit::scaleOf(kit::Canvas::current);
}

// A claimable title is white with a brown outline. The claimed and not-reached titles share the
// other look, plain brown without an outline.
AttributedText getTitle(std::string_view text, bool claimable) {
    TextStyle style{.font = Font::named(kTitleFont, 14 * designScale()),
                    .color = claimable ? Color::white() : kButtonBrown};
    if (claimable) style.stroke = TextStroke{.color = kButtonBrown, .width = -2};
    return AttributedText(text, style);
}

}  // namespace

// The row

void KXMVLuckFlopSubViewCell::didCreate() {
    TableViewCell::didCreate();
    setBackgroundColor(Color::clear());
    contentView()->setBackgroundColor(Color::clear());
    contentLabel_ = kit::label(*contentView(), kBuyLuckFlopLayout[BuyLuckFlopPart::content]);
    getBtn_ = kit::button(*contentView(), kBuyLuckFlopLayout[BuyLuckFlopPart::getBtn]);
    getBtn_->addAction(weakAction(this, &KXMVLuckFlopSubViewCell::getBtnClick));
}

// Rows are reused, so every branch sets both the background and the title; otherwise the look of
// the previous rule would remain. With `online_times` 30 and `get_nums` 2 the text reads
// "在线30分钟，可获得2个白金令牌。".
void KXMVLuckFlopSubViewCell::binRuleData(const LFTime_rules& rule) {
    model_ = rule;
    contentLabel_->setText("在线" + std::to_string(rule.online_times) + "分钟，可获得" +
                           std::to_string(rule.get_nums) + "个白金令牌。");
    // Taps are off by default and only `is_get` 1 turns them on again, so a row that last showed a
    // claimable rule does not stay tappable.
    getBtn_->setUserInteractionEnabled(false);
    if (rule.is_get == 2) {
        showClaimed();
    } else if (rule.is_get == 1) {
        getBtn_->setUserInteractionEnabled(true);
        getBtn_->setBackgroundImageNamed(gifts("time_btn_normal"));
        getBtn_->setAttributedTitle(getTitle(kClaim, true));
    } else {
        getBtn_->setBackgroundImageNamed(gifts("time_btn_disabled"));
        getBtn_->setAttributedTitle(getTitle(kNotReached, false));
    }
}

// Changes only the button and leaves `model_` as it was. The lasting record of a claim is the
// entry in the pop-up's list.
void KXMVLuckFlopSubViewCell::showClaimed() {
    getBtn_->setUserInteractionEnabled(false);
    getBtn_->setBackgroundImageNamed(gifts("time_btn_disabled"));
    getBtn_->setAttributedTitle(getTitle(kClaimed, false));
}

// The rule is identified by its online time, sent as text. The handler set in `cellForRow` ignores
// this payload and claims the rule it captured.
void KXMVLuckFlopSubViewCell::getBtnClick() {
    if (eventHandlerBlock_)
        eventHandlerBlock_(kClaimEvent, {{"good_id", std::to_string(model_.online_times)}});
}

// The pop-up

void KXMVBuyLuckFlopView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kBuyLuckFlopLayout[BuyLuckFlopPart::backBg],
              kit::bundlePath(kit::ImageFolder::portrait, "frame_luckflop"));
    addCloseButton(*this, kBuyLuckFlopLayout[BuyLuckFlopPart::closeBtn].frame, closeImage());

    const double s = designScale();
    const auto buyButton = [&](BuyLuckFlopPart part, std::string_view title) {
        auto button = kit::button(*this, kBuyLuckFlopLayout[part]);
        button->setBackgroundImageNamed(gifts("time_btn_normal"));
        button->setAttributedTitle(
            AttributedText(title, {.font = Font::named(kTitleFont, 16 * s),
                                   .color = Color::white(),
                                   .stroke = TextStroke{.color = kButtonBrown, .width = -2}}));
        // The button owns this action, so the action keeps a raw pointer to it; a shared one would
        // make the button keep itself alive.
        button->addAction(weakAction(this, [this, raw = button.get()] { buyButtonClick(shared(raw)); }));
        return button;
    };
    baijin_one_ = buyButton(BuyLuckFlopPart::baijinOne, kBuyOne);
    baijin_ten_ = buyButton(BuyLuckFlopPart::baijinTen, kBuyTen);
    zhizun_one_ = buyButton(BuyLuckFlopPart::zhizunOne, kBuyOne);
    zhizun_ten_ = buyButton(BuyLuckFlopPart::zhizunTen, kBuyTen);

    tableView_ = add<TableView>(kBuyLuckFlopLayout[BuyLuckFlopPart::table].frame);
    tableView_->setBackgroundColor(Color::clear());
    tableView_->setRowHeight(kBuyLuckFlopLayout[BuyLuckFlopPart::row].frame.height);
    tableView_->registerCell<KXMVLuckFlopSubViewCell>(typeid(KXMVLuckFlopSubViewCell).name());
    // The pop-up owns the table, so the table gets weak pointers back; strong ones would form a
    // cycle that is never freed.
    tableView_->setDataSource(std::weak_ptr<TableViewDataSource>(shared(this)));
    tableView_->setDelegate(std::weak_ptr<TableViewDelegate>(shared(this)));

    // Above the buttons and the list.
    addSubview(closeBtn());
}

// Only stores the rules. The table reads them at its next reload, which `show` does, so set them
// before showing.
void KXMVBuyLuckFlopView::setRuleArray(std::vector<LFTime_rules> rules) {
    listArray_ = std::move(rules);
}

void KXMVBuyLuckFlopView::show() {
    present(kBuyLuckFlopLayout.at(BuyLuckFlopPart::panel).frame.size(), Color::black(0.3),
            Application::shared().delegateWindow());
    tableView_->reloadData();
}

// The sender is matched by identity, because the one-token buttons share a title, as do the
// ten-token ones. An unrelated button leaves the index at -1 and reports nothing.
void KXMVBuyLuckFlopView::buyButtonClick(const std::shared_ptr<Button>& sender) {
    int64_t index = -1;
    if (sender == baijin_one_) index = 0;
    if (sender == baijin_ten_) index = 1;
    if (sender == zhizun_one_) index = 2;
    if (sender == zhizun_ten_) index = 3;
    if (index >= 0 && buyBlock_) buyBlock_(index);
}

ListCellPtr KXMVBuyLuckFlopView::cellForRow(TableView& table, IndexPath path) {
    const auto row = table.dequeue<KXMVLuckFlopSubViewCell>(typeid(KXMVLuckFlopSubViewCell).name());
    // A copy, not a reference: the handler below keeps it, and `setRuleArray` may replace the list
    // while the row is still on screen.
    const auto rule = listArray_.at(path.row);
    row->binRuleData(rule);
    row->setEventHandlerBlock(
        weakAction(this, [this, rule](KXSubviewEventType, const os::Json&) { claim(rule); }));
    return row;
}

// `online_times` serves as the key of a rule, both in the request and when the answer is matched
// to the list, so entries with equal times turn claimed together.
void KXMVBuyLuckFlopView::claim(const LFTime_rules& rule) {
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    const auto good = std::to_string(rule.online_times);
    viewModel_->getLuckflopWithMenuID(
        kMenu, good, "1", userInfo_,
        // The answer queue holds the pop-up only weakly, since a view must not go on another thread; the
        // page hears of a grant even when the pop-up was closed before it came.
        [popUp = weak(this), getBlock = getBlock_, online = rule.online_times](const os::Json&) {
            os::dispatch::mainQueue().async([popUp, getBlock, online] {
                const auto self = popUp.lock();
                if (!self) {
                    if (getBlock) getBlock();
                    return;
                }
                // The list keeps the claim, so that a row bound again still reads claimed.
                for (auto& each : self->listArray_)
                    if (each.online_times == online) each.is_get = 2;
                // Rows on screen are restyled in place without a reload. The others pick up the
                // new state from the list when they are next bound.
                for (const auto& row : self->tableView_->visibleCells())
                    if (const auto rule = std::dynamic_pointer_cast<KXMVLuckFlopSubViewCell>(row);
                        rule && rule->model().online_times == online)
                        rule->showClaimed();
                if (self->getBlock_) self->getBlock_();
            });
        },
        {});
}

}  // namespace kx
