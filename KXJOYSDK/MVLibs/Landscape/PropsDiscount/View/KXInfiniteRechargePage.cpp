/*
 * Runs the tapping game of the recharge page, for a landscape and a portrait base cell.
 * binDataWithEvent stores the model and rebuilds the amount tiles, of which the one matching the
 * selected amount takes taps. Taps, timers, server answers and closed pop-ups all become events
 * for handle, which asks infinite::NextState for the next state and performs the actions it
 * returns. State and views are touched on the main queue, so server answers hop there first. From
 * the start of tapping until the turn is reset, the page keeps itself alive.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXInfiniteRechargePage.h"

#include <cmath>
#include <numbers>
#include <type_traits>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVInfiniteSuccessView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVInfiniteRechargePopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "os/foundation/Text.h"
#include "os/ui/Animation.h"
#include "os/ui/AttributedText.h"
#include "os/ui/GestureRecognizer.h"

namespace kx {

using namespace os::ui;
using infinite::TurnAction;
using infinite::TurnEvent;
using os::dispatch::mainQueue;

namespace {

enum class InfinitePagePart {
    countsBg,
    countsIcon,
    buy,
    count,
    progressBg,
    progress,
    rule,
    props,
    start,
    tips,
    tile,
    glow,
    pointer
};

// The progress entry is read differently in each layout. In landscape its width of 10 is the
// growth per tap, while in portrait its x of 12 is the bar's starting offset and its width is not
// used by showProgress. The tile entry's x and y are likewise steps between tiles, not a position.
const kit::TwinLayout<InfinitePagePart> kInfinitePageLayout{
    kit::Layout<InfinitePagePart>(
        kit::Canvas::landscape,
        {{InfinitePagePart::countsBg, {{15, 58, 80, 26}}},
         {InfinitePagePart::countsIcon, {{0, 58, 34, 26}}},
         {InfinitePagePart::buy, {{75, 58, 26, 26}}},
         {InfinitePagePart::count,
          {{20, 2, 40, 24},
           {.fontSize = 12, .bold = true, .textColor = Color::white(), .alignment = TextAlignment::Center}}},
         // Full width: at 10 units a tap the bar fills at the 30th tap but for 26 units.
         {InfinitePagePart::progressBg, {{135, 74, 326, 20}}},
         {InfinitePagePart::progress, {{0, 0, 10, 20}}},
         {InfinitePagePart::rule, {{0, 342, 72, 18}}},
         {InfinitePagePart::props, {{25, 100, 461, 240}}},
         {InfinitePagePart::start, {{200, 180, 94, 50}}},
         {InfinitePagePart::tips, {{150, 80, 140, 50}}},
         // Origins: the tile step of a row, and the first tile of the second row.
         {InfinitePagePart::tile, {{109, 120, 104, 115}}},
         {InfinitePagePart::glow, {{10, 12, 82, 82}}},
         {InfinitePagePart::pointer, {{129, 200, 60, 55}}}}),
    kit::Layout<InfinitePagePart>(
        kit::Canvas::portrait,
        {{InfinitePagePart::countsBg, {{260, 35, 80, 26}}},
         {InfinitePagePart::countsIcon, {{255, 35, 34, 26}}},
         {InfinitePagePart::buy, {{320, 35, 26, 26}}},
         {InfinitePagePart::count,
          {{20, 2, 40, 24},
           {.fontSize = 12, .bold = true, .textColor = Color::white(), .alignment = TextAlignment::Center}}},
         {InfinitePagePart::progressBg, {{30, 455, 315, 20}}},
         {InfinitePagePart::progress, {{12, 0, 315, 20}}},
         {InfinitePagePart::rule, {{273, 3, 72, 18}}},
         {InfinitePagePart::props, {{68, 95, 362, 354}}},
         {InfinitePagePart::start, {{135, 180, 94, 50}}},
         {InfinitePagePart::tips, {{112, 138, 140, 50}}},
         // Origins: the column and the row steps.
         {InfinitePagePart::tile, {{145, 118, 104, 115}}},
         {InfinitePagePart::glow, {{10, 12, 82, 82}}},
         {InfinitePagePart::pointer, {{162, 190, 60, 55}}}}),
};

constexpr os::ui::Color kCountStroke = Color::rgb(106, 38, 16);
// Three rows of two; further amounts in the list get no tile in portrait.
constexpr std::size_t kPortraitTiles = 6;
constexpr double kFlashSeconds = 0.2;
constexpr double kPointerStep = 3;  // points

// Chosen at compile time from the base cell, so each instantiation contains just its own layout's
// branch, and calls such as titleLabel need to exist only on the base that has them.
template <class Base>
constexpr bool kPortrait = std::is_base_of_v<KXPorContentGiftCell, Base>;

std::string imageOf(std::string_view name) { return kit::bundlePath(kit::ImageFolder::gifts, name); }

/// Tile i's origin in `propView` and its pointer's in the page, in design units.
template <class Base>
std::pair<os::Point, os::Point> tileAndPointer(std::size_t index) {
    const auto i = static_cast<double>(index);
    if constexpr (kPortrait<Base>) {
        const auto& step = kInfinitePageLayout.portrait.at(InfinitePagePart::tile).frame;
        const auto& pointer = kInfinitePageLayout.portrait.at(InfinitePagePart::pointer).frame;
        // Tile 3 is in column 1, row 1: its origin is (145, 118) and its pointer is at (162 + 145,
        // 190 + 118) = (307, 308).
        const double column = static_cast<double>(index % 2), row = std::floor(i / 2);
        return {{step.x * column, step.y * row}, {pointer.x + step.x * column, pointer.y + step.y * row}};
    } else {
        const auto& step = kInfinitePageLayout.landscape.at(InfinitePagePart::tile).frame;
        const auto& pointer = kInfinitePageLayout.landscape.at(InfinitePagePart::pointer).frame;
        // The second row starts under the first; from the ninth tile on they run on to the right.
        if (index < 4) return {{step.x * i, 0}, {pointer.x + step.x * i, pointer.y}};
        // Tile 5 gets the origin (109, 120) and the pointer (238, 200). The pointer's y is still
        // that of the first row; showTiles adds the second row's offset to the bounce.
        return {{step.x * (i - 4), step.y}, {pointer.x + step.x * (i - 4), pointer.y}};
    }
}

}  // namespace

template <class Base>
void KXInfiniteRechargePage<Base>::didCreate() {
    Base::didCreate();
    const auto& layout = kInfinitePageLayout.of(this->canvas());
    auto& content = *this->contentView();
    countsBgView_ = kit::image(content, layout[InfinitePagePart::countsBg], imageOf("Infinite_countbg"));
    countsIcon_ = kit::image(content, layout[InfinitePagePart::countsIcon], imageOf("Infinite_counticon"));
    buyButton_ = kit::button(content, layout[InfinitePagePart::buy]);
    buyButton_->setBackgroundImageNamed(imageOf("Infinite_buy"));
    buyButton_->addAction(weakAction(this, &KXInfiniteRechargePage::buyButtonClick));
    countLabel_ = kit::label(*countsBgView_, layout[InfinitePagePart::count]);
    progressBg_ = kit::image(content, layout[InfinitePagePart::progressBg], imageOf("Infinite_processimg"));
    progressImg_ = kit::image(*progressBg_, layout[InfinitePagePart::progress], imageOf("Infinite_process"));
    ruleBtn_ = kit::button(content, layout[InfinitePagePart::rule]);
    ruleBtn_->setBackgroundImageNamed(
        kit::bundlePath(kPortrait<Base> ? kit::ImageFolder::portrait : kit::ImageFolder::gifts, "card_rulebg"));
    ruleBtn_->addAction(weakAction(this, &KXInfiniteRechargePage::rulebuttonClick));
    propView_ = kit::box(content, layout[InfinitePagePart::props]);
    propView_->setUserInteractionEnabled(true);
    // Made without an image: showCountdown sets one for each number while the countdown runs.
    startImg_ = kit::image(content, layout[InfinitePagePart::start]);
    startImg_->setHidden(true);
    tipsImg_ = kit::image(content, layout[InfinitePagePart::tips], imageOf("Infinite_chooseimage"));
    tipsImg_->setHidden(true);
    // Not added to any view yet, since its place depends on the selected amount; showTiles adds it
    // beside the matching tile.
    pointImg_ = std::make_shared<ImageView>();
    pointImg_->setImageNamed(imageOf("card_choosepointbg"));
    coinRain_ = std::make_shared<KXInfiniteCoinRain>(this->contentView());
    showProgress(0);
}

// May run again during a turn, as after a reload. The model and the tiles are replaced but turn_
// is left alone, so a running turn goes on with the new data.
template <class Base>
void KXInfiniteRechargePage<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    model_ = KXPropsPageCell::pageModel<KXMVInfiniteRechargeModel>(data, event);
    if constexpr (kPortrait<Base>) {
        this->titleLabel()->setText(model_.title);
        this->ruleLabel()->setText(model_.rule_1);
        this->ruleLabel()->setTextColor(Color::white());
    } else {
        this->titleLeftLine()->setHidden(true);
        this->titleBottomLine()->setHidden(true);
        this->topTipLabel()->setText(model_.rule_1);
    }
    const auto& config = model_.menu_info.config;
    countLabel_->setAttributedText(AttributedText(
        std::to_string(config.nums), {.font = Font::named(KXPropsPageCell::kFont, 12 * this->scale()),
                                      .color = Color::rgb(254, 254, 254),
                                      .stroke = TextStroke{kCountStroke, -2}}));
    // Comes after model_ is set, because the tiles are built from its amounts and its selected
    // amount.
    showTiles();
}

template <class Base>
void KXInfiniteRechargePage<Base>::showTiles() {
    const auto& layout = kInfinitePageLayout.of(this->canvas());
    const double scale = layout[InfinitePagePart::tile].scale;
    const auto& config = model_.menu_info.config;
    propView_->removeAllSubviews();
    // The pointer sits in the content view rather than in propView_, so clearing the tiles does
    // not take it away.
    pointImg_->removeFromSuperview();
    pointImg_->removeAllAnimations();
    // Stays null when no amount matches the selected one; the page then has no tap target and
    // shows no pointer.
    selectedBtn_ = nullptr;
    auto count = config.money_list.size();
    if constexpr (kPortrait<Base>) count = std::min(count, kPortraitTiles);
    const auto size = layout.at(InfinitePagePart::tile).frame.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto& entry = config.money_list[i];
        const auto [origin, pointer] = tileAndPointer<Base>(i);
        auto tile = propView_->template add<KXMVInfiniteBtn>();
        tile->setFrame(os::Rect{origin.x, origin.y, size.width, size.height}.scaled(scale));
        tile->setBackgroundImageNamed(imageOf("Infinite_propsimg"));
        // Tiles ignore touches by default; the selected one is opened to taps further down.
        tile->setUserInteractionEnabled(false);
        tile->name()->setText(entry + "元");
        // The list holds amounts as text and the selection is a number, so the text is converted
        // before comparing. Tiles that do not match are finished here, without glow, pointer or
        // tap action.
        if (os::text::integerValue(entry) != config.select_money) continue;

        auto glow = kit::image(*tile, layout[InfinitePagePart::glow], imageOf("Infinite_chooselight"));
        glow->addAnimation(Animation::rotation(std::numbers::pi, 0.4, kForever), "rotateAnimation");

        const auto place = os::Rect{pointer.x, pointer.y, layout.at(InfinitePagePart::pointer).frame.width,
                                    layout.at(InfinitePagePart::pointer).frame.height}
                               .scaled(scale);
        // There is a single pointer view, so it is taken down and its old bounce removed before it
        // is placed again. Should an amount occur twice, the pointer ends up at the later tile.
        pointImg_->removeFromSuperview();
        pointImg_->removeAllAnimations();
        pointImg_->setFrame(place);
        this->contentView()->addSubview(pointImg_);
        double y = place.y;
        if constexpr (!kPortrait<Base>) {
            // For tile 5 the bounce starts at (200 + 115) * scale, level with the second row,
            // although the frame set above keeps y at 200 * scale.
            if (i >= 4) y += layout.at(InfinitePagePart::tile).frame.height * scale;
        }
        // From the frame's origin, as the pointer has always bounced.
        auto bounce = Animation::position({place.x, y}, {place.x + kPointerStep, y + kPointerStep}, 0.3, kForever);
        pointImg_->addAnimation(std::move(bounce), "positionAnimation");

        if constexpr (kPortrait<Base>) {
            // In portrait a clear view of the same frame, added after the tile and so above it,
            // takes the taps while the tile itself stays disabled.
            auto area = propView_->template add<View>(tile->frame());
            area->setBackgroundColor(Color::clear());
            area->setUserInteractionEnabled(true);
            area->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
                weakAction(this, [this](TapGestureRecognizer&) { buttonClick(); })));
            selectedBtn_ = area;
        } else {
            tile->addAction(weakAction(this, &KXInfiniteRechargePage::buttonClick));
            tile->setUserInteractionEnabled(true);
            selectedBtn_ = tile;
        }
    }
    // The new target was enabled unconditionally above, so the turn's state has to be applied
    // again. Otherwise a rebuild in a phase that refuses taps would open it.
    lockTapTarget();
}

// Opens or closes the tap target to match the turn. It has to run after each change of turn_ and
// after each rebuild of the tiles, and does nothing when no tile is selected.
template <class Base>
void KXInfiniteRechargePage<Base>::lockTapTarget() {
    if (selectedBtn_) selectedBtn_->setUserInteractionEnabled(turn_.takesTaps());
}

// The same tap can ask for chances, start a turn or count towards it: the state machine decides,
// from the current state and the number of chances sent along.
template <class Base>
void KXInfiniteRechargePage<Base>::buttonClick() {
    handle({TurnEvent::tap, model_.menu_info.config.nums});
}

// The only place that changes turn_. The new state is stored and the tap target updated before the
// actions run, so an action that leads back into handle starts from the new state and not from the
// old one.
template <class Base>
void KXInfiniteRechargePage<Base>::handle(const TurnEvent& event) {
    auto [next, actions] = infinite::NextState(turn_, event);
    turn_ = next;
    lockTapTarget();
    for (const auto& action : actions) perform(action);
}

// Carries out one decision of the state machine. Numbers and messages travel in action.text, which
// is why countTap converts it back to an integer while the countdown appends it to an image name.
template <class Base>
void KXInfiniteRechargePage<Base>::perform(const TurnAction& action) {
    switch (action.kind) {
    case TurnAction::openChances: buyButtonClick(); break;
    case TurnAction::showTip: showTip(); break;
    case TurnAction::sendStart: sendStart(); break;
    case TurnAction::reloadPage: this->sendEvent(KXSubviewEventType::reload, kMenu); break;
    case TurnAction::startCountdown: startCountdown(); break;
    case TurnAction::showCountdown: startImg_->setImageNamed(imageOf("Infinite_start" + action.text)); break;
    case TurnAction::startTapping: startTapping(); break;
    case TurnAction::countTap: countTap(os::text::integerValue(action.text)); break;
    case TurnAction::sendEnd: sendEnd(action.text); break;
    case TurnAction::showResult: showResult(action.text); break;
    case TurnAction::reset: endTurn(); break;
    }
}

// Closing and confirming are reported as different events, so the state machine can tell a
// cancelled start from a confirmed one.
template <class Base>
void KXInfiniteRechargePage<Base>::showTip() {
    auto tip = make<KXMVPopTipsView>();
    tip->setContentString(kTipText);
    tip->setCloseBlock(weakAction(this, [this] { handle({TurnEvent::tipClosed}); }));
    tip->setSureBlock(weakAction(this, [this] { handle({TurnEvent::tipConfirmed}); }));
    tip->show();
}

template <class Base>
void KXInfiniteRechargePage<Base>::sendStart() {
    // Builds both answer blocks, which differ just in the event they report. The page is locked
    // only inside the main queue's block, so a page that has gone by then is skipped and its state
    // is never touched on the loader's thread.
    const auto answered = [weak = weak(this)](TurnEvent::Kind kind) {
        return [weak, kind](const os::Json&) {
            mainQueue().async([weak, kind] {
                if (const auto page = weak.lock()) page->handle({kind});
            });
        };
    };
    this->viewModel()->infinitebrushStartWithRemark("1", this->userInfo(), "/infinitebrush/start",
                                                    answered(TurnEvent::startAccepted),
                                                    answered(TurnEvent::startRefused));
}

// Shows the number image and starts the shared countdown, whose ticks choose the picture and whose
// end moves the turn on.
template <class Base>
void KXInfiniteRechargePage<Base>::startCountdown() {
    startImg_->setHidden(false);
    // The key has no menu prefix: a switch to another menu leaves it running, and a close cancels it.
    KXMVCountdown::shareInstance().time(
        infinite::kCountdownSeconds,
        weakAction(this,
                   [this](double remaining) {
                       // Rounded up so that a part of a second still shows as a whole one: 2.4 s
                       // left is reported as 3.
                       handle({TurnEvent::countdownTick, static_cast<int64_t>(std::ceil(remaining))});
                   }),
        weakAction(this, [this](const std::string&) { handle({TurnEvent::countdownDone}); }), kCountdownKey);
}

template <class Base>
void KXInfiniteRechargePage<Base>::startTapping() {
    startImg_->setHidden(true);
    // Once the taps have begun, the end goes out and its result shows whatever happens to the page
    // meanwhile: the page holds itself until the turn is over. Only the main thread lets it go.
    keeper_ = shared(this);
    // Ends the tapping phase by time, whatever the number of taps. The action is weak, so it
    // relies on keeper_, set just before, to find the page still there.
    mainQueue().after(os::dispatch::Seconds(infinite::kTappingSeconds),
                      weakAction(this, [this] { handle({TurnEvent::tappingOver}); }));
}

// Shows one tap: the tip flashes for 0.2 s, the bar moves to the new count and coins fall. While a
// rain is running the last call does nothing, so quick taps do not pile up rains.
template <class Base>
void KXInfiniteRechargePage<Base>::countTap(int64_t process) {
    tipsImg_->setHidden(false);
    mainQueue().after(os::dispatch::Seconds(kFlashSeconds), weakAction(this, [this] { tipsImg_->setHidden(true); }));
    showProgress(process);
    coinRain_->configJinbiView();
}

// Uses the same request method as the start, with another path and the turn's remark. Both
// outcomes come back as events, so a refused end also reaches the state machine.
template <class Base>
void KXInfiniteRechargePage<Base>::sendEnd(const std::string& remark) {
    // The answers hold the page weakly: their blocks may go on the loader's thread.
    this->viewModel()->infinitebrushStartWithRemark(
        remark, this->userInfo(), "/infinitebrush/end",
        [weak = weak(this)](const os::Json& answer) {
            // The message is read out before the hop, so the queued block carries a string and not
            // the whole answer. The selected amount is read later, on the main queue, where model_
            // is also written.
            mainQueue().async([weak, msg = os::field(answer, "msg")] {
                if (const auto page = weak.lock())
                    page->handle({TurnEvent::endAccepted, page->model_.menu_info.config.select_money, msg});
            });
        },
        [weak = weak(this)](const os::Json&) {
            mainQueue().async([weak] {
                if (const auto page = weak.lock()) page->handle({TurnEvent::endRefused});
            });
        });
}

// The turn is not over when the result appears: closing the pop-up sends the event that lets the
// state machine go on.
template <class Base>
void KXInfiniteRechargePage<Base>::showResult(const std::string& amount) {
    auto result = make<KXMVInfiniteSuccessView>();
    result->bindModel(amount);
    result->setCloseBlock(weakAction(this, [this] { handle({TurnEvent::resultClosed}); }));
    result->show();
}

// Releasing the last reference here could destroy the page while handle is still looping over its
// actions. The queued block is empty because destroying its capture is what releases the page.
// Without a keeper, as when the turn never reached the tapping, only the bar is reset.
template <class Base>
void KXInfiniteRechargePage<Base>::endTurn() {
    showProgress(0);
    // Let go of the page on a later turn of the main queue, outside its own call.
    if (keeper_) mainQueue().async([keeper = std::move(keeper_)] {});
}

// Sets the bar's frame for a number of taps. In landscape five taps give a width of 5 * 10 = 50
// units; in portrait they give x = 12 - 0.4 * 5 = 10 and a width of 5 / kFullBarTaps of 315 units.
// From kFullBarTaps on, the bar has the full width of its background.
template <class Base>
void KXInfiniteRechargePage<Base>::showProgress(int64_t process) {
    const auto& layout = kInfinitePageLayout.of(this->canvas());
    const double scale = layout[InfinitePagePart::progress].scale;
    const double full = layout.at(InfinitePagePart::progressBg).frame.width;
    const double height = layout.at(InfinitePagePart::progress).frame.height;
    os::Rect bar{0, 0, full, height};
    if (process < infinite::kFullBarTaps) {
        // Converted to double so that the division by kFullBarTaps below keeps its fraction.
        const auto taps = static_cast<double>(process);
        if constexpr (kPortrait<Base>) {
            bar = {layout.at(InfinitePagePart::progress).frame.x - 0.4 * taps, 0,
                   taps / infinite::kFullBarTaps * full, height};
        } else {
            bar = {0, 0, layout.at(InfinitePagePart::progress).frame.width * taps, height};
        }
    }
    // Overrides the portrait formula, which would leave an empty bar at x = 12 instead of 0.
    if (process == 0) bar = {0, 0, 0, height};
    progressImg_->setFrame(bar.scaled(scale));
}

template <class Base>
void KXInfiniteRechargePage<Base>::rulebuttonClick() {
    auto rules = make<KXMVVoucherRuleView>();
    rules->setContentString(model_.menu_info.config.rules);
    rules->show();
}

// Reached from the buy button and from the openChances action. The pop-up receives the model, the
// user and the view model before it is shown, and its get block asks for a reload so that the page
// is bound to fresh data.
template <class Base>
void KXInfiniteRechargePage<Base>::buyButtonClick() {
    auto chances = make<KXMVInfiniteRechargePopView>();
    chances->bindModel(model_);
    chances->setUserInfo(this->userInfo());
    chances->setViewModel(this->viewModel());
    chances->setGetBlock(weakAction(this, [this] { this->sendEvent(KXSubviewEventType::reload, kMenu); }));
    chances->show();
}

// The member templates are defined in this source file, so the two base cells in use are
// instantiated here. Another base would need its own line, and would get the landscape branches
// unless it derives from KXPorContentGiftCell.
template class KXInfiniteRechargePage<KXRightViewCell>;
template class KXInfiniteRechargePage<KXPorContentGiftCell>;

}  // namespace kx
