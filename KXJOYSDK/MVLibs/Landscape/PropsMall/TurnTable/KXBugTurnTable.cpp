/*
 * Lays out the online-time turntable for both layouts from one template, binds its data and runs
 * its draws. A bind for menu 15 fills the wheel, the count and one row per rule. A draw locks the
 * buttons, asks the server, stores the won tiles, runs the marker and ends in endOfRun, which
 * sends the reload event and shows the pop-up. The tiles travel through tempGiftArray_, so they
 * must be stored before the run starts. Closing the pop-up frees the draw button and plays the
 * mail bar.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXBugTurnTable.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXBugDescView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableRules.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"
#include "os/ui/Animation.h"

namespace kx {

using namespace os::ui;

namespace {

using namespace turntable::styles;

// topTip and topTipRule have a place in the landscape table alone, so didCreate asks for them only
// in its landscape branch.
enum class BugTurnTablePart {
    topTip,
    topTipRule,
    wheel,
    plate,
    nums,
    giftFrame,
    button,
    title,
    list,
    tips,
    mail,
    mailFill,
    mailTips,
    masking,
    centre
};

constexpr kit::Style kListTitle{.fontName = "Helvetica",
                                .fontSize = 12,
                                .textColor = Color::rgb(236, 107, 68),
                                .alignment = TextAlignment::Left};
constexpr kit::Style kTopTip{.fontName = KXPropsPageCell::kFont,
                             .fontSize = 8,
                             .textColor = Color::rgb(218, 214, 211),
                             .alignment = TextAlignment::Left,
                             .lines = 0};
// The page's brown is named in full: a unity build's unit may hold another source's own kBrown, which
// the using-directive would yield to.
constexpr kit::Style kSmall{.fontName = "Helvetica",
                            .fontSize = 9,
                            .textColor = turntable::styles::kBrown,
                            .alignment = TextAlignment::Left,
                            .lines = 0};
constexpr kit::Style kMailTips{.fontName = "Helvetica",
                               .fontSize = 9,
                               .textColor = turntable::styles::kBrown,
                               .alignment = TextAlignment::Center};
constexpr kit::Style kPortraitTips{.fontName = KXPropsPageCell::kFont,
                                   .fontSize = 10,
                                   .textColor = Color::rgb(184, 93, 53),
                                   .alignment = TextAlignment::Left,
                                   .lines = 0};

// In design units, equal to the height of a row's text in KXBugDescView; the bind multiplies it by
// the page's scale.
constexpr double kRowHeight = 25;

// The plate lies 10 points below the page picture in landscape and 5 points from the top in portrait;
// the draw button 52 points right of the gift frame in landscape.
const kit::TwinLayout<BugTurnTablePart> kBugTurnTableLayout{
    kit::Layout<BugTurnTablePart>(kit::Canvas::landscape,
                                  {{BugTurnTablePart::topTip, {{15, 50, 150, 10}}},
                                   {BugTurnTablePart::topTipRule, {{15, 60, 150, 10}, kTopTip}},
                                   {BugTurnTablePart::wheel, {{12, 76, 260, 269}}},
                                   {BugTurnTablePart::plate, {{272, 85, 145, 27}}},
                                   {BugTurnTablePart::nums, {{0, 0, 145, 27}, kNums}},
                                   {BugTurnTablePart::giftFrame, {{272, 0, 180, 152}}},
                                   {BugTurnTablePart::button, {{0, 290, 74, 40}}},
                                   {BugTurnTablePart::title, {{6, 2, 172, 18}, kListTitle}},
                                   {BugTurnTablePart::list, {{0, 18, 180, 69}}},
                                   {BugTurnTablePart::tips, {{8, 97, 164, 22}, kSmall}},
                                   {BugTurnTablePart::mail, {{8, 130, 157, 11}}},
                                   {BugTurnTablePart::mailFill, {{0, 0, 0, 11}}},
                                   {BugTurnTablePart::mailTips, {{0, 120, 180, 10}, kMailTips}},
                                   {BugTurnTablePart::masking, {{92, 92, 77, 77}}},
                                   {BugTurnTablePart::centre, {{23, 23, 30, 30}}}}),
    kit::Layout<BugTurnTablePart>(kit::Canvas::portrait,
                                  {{BugTurnTablePart::wheel, {{30, 5, 260, 269}}},
                                   {BugTurnTablePart::plate, {{256, 0, 80, 27}}},
                                   {BugTurnTablePart::nums, {{26, 0, 54, 27}, kNums}},
                                   {BugTurnTablePart::giftFrame, {{40, 268, 208, 115}}},
                                   {BugTurnTablePart::button, {{255, 340, 74, 40}}},
                                   {BugTurnTablePart::title, {{6, 2, 200, 18}, kListTitle}},
                                   {BugTurnTablePart::list, {{0, 18, 208, 95}}},
                                   {BugTurnTablePart::tips, {{32, 30, 270, 20}, kPortraitTips}},
                                   {BugTurnTablePart::mail, {{60, 58, 155, 12}}},
                                   {BugTurnTablePart::mailFill, {{0, 0, 0, 12}}},
                                   {BugTurnTablePart::mailTips, {{60, 48, 155, 10}, kMailTips}},
                                   {BugTurnTablePart::masking, {{92, 92, 77, 77}}},
                                   {BugTurnTablePart::centre, {{23, 23, 30, 30}}}}),
};

// Any base but exactly KXPropsRightBaseCell counts as portrait. Used with if constexpr, it drops
// the other layout's branch from the instantiation, so that branch may use members which only one
// base has.
template <class Base>
constexpr bool kLandscape = std::is_same_v<Base, KXPropsRightBaseCell>;

}  // namespace

// Parents are made before their children, and the frames that depend on another view are worked
// out before the views that use them.
template <class Base>
void KXBugTurnTable<Base>::didCreate() {
    Base::didCreate();
    auto& content = *this->contentView();
    const auto at = [&](BugTurnTablePart part) { return this->place(kBugTurnTableLayout, part); };
    const double s = this->scale();
    // These three are local copies because the table holds only part of their position; the
    // branches below fill in the rest.
    os::Rect plate = at(BugTurnTablePart::plate).frame;
    os::Rect giftFrame = at(BugTurnTablePart::giftFrame).frame;
    os::Rect button = at(BugTurnTablePart::button).frame;
    View* tipsParent = nullptr;
    if constexpr (kLandscape<Base>) {
        this->topTipLabel()->setFrame(at(BugTurnTablePart::topTip).frame);
        topTipRuleLabel_ = kit::label(content, at(BugTurnTablePart::topTipRule));
        this->cellContentImage()->setImageNamed(this->mall("bg_conbug_turnable"));
        // Replaces the table's y. With the picture at y 60 and a scale of 1, the plate runs from
        // 70 to 97 and the gift frame starts at 105.
        plate.y = this->cellContentImage()->y() + 10;
        giftFrame.y = plate.maxY() + 8 * s;
        // The table's x of 0 is replaced: with the gift frame at 272 the button starts at 324. The
        // 52 is not multiplied by the scale, unlike the 8 above.
        button.x = giftFrame.x + 52;
    } else {
        plate.y = 5;
    }
    turnableBg_ = kit::image(content, at(BugTurnTablePart::wheel), this->mall("turnable_bug"));
    turnableBg_->setUserInteractionEnabled(true);
    welfare_numsBg_ = kit::image(content, {.frame = plate},
                                 this->mall(kLandscape<Base> ? "frame_welfare_nums" : "frame_welfare_key"));
    buggiftBg_ =
        kit::image(content, {.frame = giftFrame},
                   kLandscape<Base> ? this->mall("frame_buggift") : this->portrait("frame_welfaregift"));
    buggiftBg_->setUserInteractionEnabled(true);
    welfare_nums_ = kit::label(*welfare_numsBg_, at(BugTurnTablePart::nums));
    lotteryBtn_ = kit::button(content, {.frame = button});
    for (const auto state : {ControlState::Normal, ControlState::Highlighted})
        lotteryBtn_->setBackgroundImageNamed(this->mall("btn_lottery_click"), state);
    const auto draw = weakAction(this, &KXBugTurnTable::lotteryBtnClick);
    lotteryBtn_->addAction(draw, ControlEvent::TouchUpInside);
    // Only the portrait button draws on a touch that slides off it.
    if constexpr (!kLandscape<Base>) lotteryBtn_->addAction(draw, ControlEvent::TouchUpOutside);

    bugGiftTitle_ = kit::label(*buggiftBg_, at(BugTurnTablePart::title));
    scrollView_ = buggiftBg_->add<ScrollView>(at(BugTurnTablePart::list).frame);
    // A first value only; each bind that has prizes sets the size again from the number of rules.
    scrollView_->setContentSize(buggiftBg_->size());
    if constexpr (kLandscape<Base>) {
        tipsParent = buggiftBg_.get();
    } else {
        // The portrait tip and mail bar go into the bottom bar, so the bar's own tip has to make
        // room.
        this->bottomTips()->setHidden(true);
        tipsParent = this->bottomBg().get();
    }
    bugGiftTips_ = kit::label(*tipsParent, at(BugTurnTablePart::tips),
                              kLandscape<Base> ? kTips : "每隔15秒系统将为您自动领取一次奖励 请注意查收邮件");
    mailBg_ = kit::image(*tipsParent, at(BugTurnTablePart::mail), this->mall("progress_bug"));
    // The fill is a child of this bar and is clipped to it. Bar and text stay hidden until a
    // result pop-up is closed.
    mailBg_->setClipsToBounds(true);
    mailBg_->setHidden(true);
    progressBg_ = kit::image(*mailBg_, at(BugTurnTablePart::mailFill), this->mall("progress_bug_send"));
    mailTips_ = kit::label(*tipsParent, at(BugTurnTablePart::mailTips), kMailTips);
    mailTips_->setHidden(true);

    this->placeSegments(*turnableBg_, {95, 5, {}});
    centerMasking_ =
        kit::image(*turnableBg_, at(BugTurnTablePart::masking), this->mall("bg_turmable_cmasking"));
    centerMasking_->setUserInteractionEnabled(true);
    centerPropsBg_ =
        kit::image(*centerMasking_, {.frame = centerMasking_->bounds()}, this->mall("bg_bugwelfareitem"));
    centerPropsBg_->setUserInteractionEnabled(true);
    centerImg_ = kit::image(*centerMasking_, at(BugTurnTablePart::centre));
    this->addTap(*centerImg_, &KXBugTurnTable::tapCenterImg);
}

// Reads the model at the time of the tap, so after a rebind the tooltip shows the new rare prize.
template <class Base>
void KXBugTurnTable<Base>::tapCenterImg() {
    this->showCentreTip(*centerImg_, model_.menu_info.list.rare_items);
}

// The page and the placeholder label exclude each other. The segments, the centre prize and the
// rule rows need no call of their own, since they sit inside the views hidden here.
template <class Base>
void KXBugTurnTable<Base>::setShown(bool shown) {
    for (const auto& view : {turnableBg_, welfare_numsBg_, buggiftBg_}) view->setHidden(!shown);
    lotteryBtn_->setHidden(!shown);
    this->nosetLabel()->setHidden(shown);
}

// Only an event equal to kMenu reaches the model; any other one just refreshes the daily-gift
// corner. An answer without prizes still replaces the model and the landscape tips, then swaps the
// page for the placeholder and leaves the old count and rows as they were, out of sight.
template <class Base>
void KXBugTurnTable<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    this->showDayGiftClaimed();
    if (event != kMenu) return;
    model_ = KXPropsPageCell::pageModel<KXBugTurnTableModel>(data, kMenu);
    if constexpr (kLandscape<Base>) {
        this->topTipLabel()->setText(model_.rule_1);
        topTipRuleLabel_->setText(model_.rule_2);
    }
    const auto& list = model_.menu_info.list;
    setShown(!list.items.empty());
    if (list.items.empty()) return;
    const auto left = std::to_string(list.bugs_nums);
    welfare_nums_->setText(kLandscape<Base> ? "剩余抽奖次数: " + left : left);
    bugGiftTitle_->setText(list.title);
    this->bindSegments(list.items, false, KXFloatTipView::kBareNameType);
    centerImg_->setImageWithURL(list.rare_items ? list.rare_items->icon : std::string());

    // Rows are rebuilt on every bind, so the old ones must go first or the new ones would be laid
    // over them.
    scrollView_->removeAllSubviews();
    const double s = this->scale(), width = buggiftBg_->width();
    for (size_t i = 0; i < list.rules.size(); ++i) {
        const auto row = make<KXBugDescView>();
        row->setUserInfo(this->userInfo());
        row->setRule(list.rules[i]);
        // Row i starts at i row heights: at a scale of 1 the third row, i = 2, lies at y 50.
        row->setFrame({0, kRowHeight * s * static_cast<double>(i), width, kRowHeight * s});
        scrollView_->addSubview(row);
        // The page owns the row through its scroll view, so a strong capture here would make a
        // cycle and keep both alive. The row's event is passed on unchanged as the page's own.
        row->setEventHandlerBlock([page = weak(this)](KXSubviewEventType type, const os::Json& object) {
            if (const auto self = page.lock()) self->sendEvent(type, object);
        });
    }
    // Ten units of space follow the last row. Three rules give 3 * 25 + 10 = 85, more than the 69
    // of the landscape list, so it scrolls; the portrait list, 95 high, holds them.
    scrollView_->setContentSize({width, (kRowHeight * static_cast<double>(list.rules.size()) + 10) * s});
}

// A draw can start from the page's button or from the pop-up's, so both are locked together.
// popView_ is null until the first result.
template <class Base>
void KXBugTurnTable<Base>::setDrawEnabled(bool enabled) {
    lotteryBtn_->setUserInteractionEnabled(enabled);
    if (popView_) popView_->sureBtn()->setUserInteractionEnabled(enabled);
}

// Queues the draw on the main queue instead of starting it within the touch; the weak action does
// nothing if the page is gone by then.
template <class Base>
void KXBugTurnTable<Base>::lotteryBtnClick() {
    os::dispatch::mainQueue().async(weakAction(this, [this] {
        this->tempGiftArray_->clear();
        loadlotteryActionData();
    }));
}

// Exactly which answer comes decides who unlocks: a failure or an empty win unlocks at once, while
// won rows keep the lock through the marker's run and hand it on to endOfRun.
template <class Base>
void KXBugTurnTable<Base>::loadlotteryActionData() {
    setDrawEnabled(false);
    using Self = KXBugTurnTable;
    const auto self = this->heldForAnswers(this);
    this->handleModel().getpropBugWelfareWithMenuID(
        kMenu, this->userInfo(),
        [self](const std::vector<Items>& rows) {
            // The word template is required because Self depends on Base; without it the < would
            // be read as a comparison. The tiles are computed here and moved into the main-queue
            // step.
            Self::template onMain<Self>(self, [tiles = turntable::unitTiles(rows)](Self& page) {
                *page.tempGiftArray_ = tiles;
                page.lotteryAction();
            });
        },
        [self](const std::optional<std::string>& text) {
            // The failure text is optional: without one the buttons are freed and no message
            // appears.
            Self::template onMain<Self>(self, [text](Self& page) {
                page.setDrawEnabled(true);
                if (text) KXPropsRequest::showMessage(*text);
            });
        },
        [self] {
            // Accepted, but nothing won: the draw is spent, so the reload shows it.
            Self::template onMain<Self>(self, [](Self& page) {
                page.setDrawEnabled(true);
                page.sendEvent(KXSubviewEventType::reload, kMenu);
            });
        });
}

template <class Base>
void KXBugTurnTable<Base>::lotteryAction() {
    // Captures the page strongly, unlike the weak actions elsewhere, so it stays alive while the
    // callback is held and the run can finish in endOfRun.
    this->startTimer_.run(this->welfarecellArray_, KXTurnTableMarker::kOnlineInterval,
                          KXTurnTableMarker::kOnlineStop, [self = shared(this)] { self->endOfRun(); });
}

// Sends the reload before the pop-up is shown, so the spent draw is reported whether or not there
// are tiles to show.
template <class Base>
void KXBugTurnTable<Base>::endOfRun() {
    // After a repeat draw this is still the previous pop-up; its button is freed before popView_
    // is replaced below.
    if (popView_) popView_->sureBtn()->setUserInteractionEnabled(true);
    this->sendEvent(KXSubviewEventType::reload, kMenu);
    if (this->tempGiftArray_->empty()) {
        lotteryBtn_->setUserInteractionEnabled(true);
        return;
    }
    popView_ = make<KXTurnTableGiftView>();
    // The pop-up gets its own copy, so the next draw can clear or overwrite the array without
    // changing the tiles on show.
    popView_->binData(std::make_shared<std::vector<Items>>(*this->tempGiftArray_),
                      KXTurnTableGiftView::kDrawAgainType);
    // The draw button stays locked until this close. The page holds the pop-up and the pop-up
    // holds this block, so the weak action avoids a cycle.
    popView_->setCloseBlock(weakAction(this, [this] {
        lotteryBtn_->setUserInteractionEnabled(true);
        mailBg_->setHidden(false);
        mailTips_->setHidden(false);
        animationMail(3);
    }));
    // Skips the clearing done in lotteryBtnClick; that is enough because a won answer overwrites
    // the whole array and the other two answers do not read it.
    popView_->setMoreBlock(weakAction(this, &KXBugTurnTable::loadlotteryActionData));
    popView_->show();
}

// Fills the bar in half a second, empties it and calls itself with one run less. animationMail(3)
// fills it with runs 3, 2 and 1, about 1.5 seconds, then hides bar and text; a count below 1 still
// gives one fill.
template <class Base>
void KXBugTurnTable<Base>::animationMail(int runs) {
    animate(
        0.5, [this] { progressBg_->setWidth(mailBg_->width()); }, weakAction(this, [this, runs] {
            progressBg_->setWidth(0);
            if (runs - 1 >= 1) return animationMail(runs - 1);
            mailBg_->setHidden(true);
            mailTips_->setHidden(true);
        }));
}

// The member bodies live in this source, so a page for another base needs its own line here or it
// will not link.
template class KXBugTurnTable<KXPropsRightBaseCell>;
template class KXBugTurnTable<KXPorContentMallCell>;

}  // namespace kx
