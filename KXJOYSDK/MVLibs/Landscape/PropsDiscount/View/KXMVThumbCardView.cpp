/*
 * Plays a two-card guessing game as a chain of delayed steps on the main queue. `startWithType`
 * picks the card set, then `show` leads to the reveal, the shuffle in `cardStart` and the
 * unlocking of the cards; a tap sends the pick, and `answered` turns the card by the server's
 * code. `picked_` and the cards' tappable state hold a round to one pick, and `round_` ties a late
 * timer or failure to its own round. Counted from `show`, the faces come at 0.5 s, the backs at 1
 * s, the shuffle at 1.5 s and the taps at 4 s.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVThumbCardView.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "common/Settings.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Model.h"
#include "os/ui/Animation.h"
#include "os/ui/Application.h"
#include "os/ui/GestureRecognizer.h"
#include "os/ui/Screen.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr char kWon[] = "200";
constexpr char kFlipKey[] = "oglFileAnimation";
constexpr char kShuffleKey[] = "positionAnimation";
constexpr double kFlipSeconds = 0.25;
constexpr double kCrossSeconds = 0.25;
constexpr int kCrossings = 5;

/// The places of the game's views, from the screen in points and the design factor.
struct Frames {
    os::Rect top, bottom, left, right, result, restart;
};

// `s` turns design units into points. In landscape at 812 by 375 with `s` 1, the cards start at x
// 218 and 513 and span y 96 to 284; the top area ends and the bottom one begins at those same
// heights, so a tap beside or between the cards closes nothing.
Frames framesFor(bool landscape, os::Size screen, double s) {
    const double W = screen.width, H = screen.height;
    if (landscape) {
        const os::Rect left{W / 2 - 188 * s, 96 * s, 107 * s, 188 * s};
        return {{0, 0, W, 96 * s},
                {0, 284 * s, W, H - 284 * s},
                left,
                {W / 2 + 107 * s, 96 * s, 107 * s, 188 * s},
                {W / 2 - 105 * s, 36 * s, 210 * s, 48 * s},
                {W / 2 - 40 * s, H - 80 * s, 80 * s, 40 * s}};
    }
    const os::Rect left{45 * s, H / 2 - 107 * s, 107 * s, 188 * s};
    return {{0, 0, W, H / 2 - 107 * s},
            {0, H / 2 + 80 * s, W, H / 2 - 80 * s},
            left,
            {220 * s, H / 2 - 107 * s, 107 * s, 188 * s},
            {(W - 210 * s) / 2, left.y - 80 * s, 210 * s, 48 * s},
            {(W - 80 * s) / 2, left.maxY() + 50 * s, 80 * s, 40 * s}};
}

std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

}  // namespace

void KXMVThumbCardView::didCreate() {
    KXMVDialogView::didCreate();
    const auto canvas = kit::Canvas::current;
    const double s = kit::scaleOf(canvas);
    const auto frames = framesFor(kit::isLandscape(canvas), Screen::main().size(), s);

    const auto closer = [this](const os::Rect& frame) {
        auto area = add<View>(frame);
        area->setUserInteractionEnabled(true);
        area->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
            weakAction(this, [this](TapGestureRecognizer&) { dissmiss(); })));
        return area;
    };
    // Both areas are added before the banner and the restart button, which lie inside them. On
    // top, the button takes its own taps; beneath, a tap on it would close the game.
    topView_ = closer(frames.top);
    bottomView_ = closer(frames.bottom);

    // `card` is the address of the member, so the action reads the member at the tap and holds no
    // shared pointer to the button that owns it. The cards start locked; the end of a shuffle
    // opens them.
    for (auto* card : {&cardLeft_, &cardRight_}) {
        *card = add<Button>(card == &cardLeft_ ? frames.left : frames.right);
        (*card)->setUserInteractionEnabled(false);
        (*card)->addAction(weakAction(this, [this, card] { cardButtonClick(*card); }));
    }

    resultImage_ = add<ImageView>(frames.result);
    resultImage_->setHidden(true);

    restartButton_ = add<Button>(frames.restart);
    restartButton_->setHidden(true);
    restartButton_->setTitle(kPlayAgain);
    restartButton_->setBackgroundImageNamed(gifts("pop_litime_btn"));
    restartButton_->setTitleColor(Color::rgb(143, 62, 13));
    restartButton_->setTitleFont(Font::named("FZCuYuan-M03S", 16 * s));
    restartButton_->addAction(weakAction(this, &KXMVThumbCardView::restartButtonClick));
}

std::string KXMVThumbCardView::image(const char* platinum, const char* supreme) const {
    return gifts(cardtype_ == kPlatinum ? platinum : supreme);
}

// Comes before `show`: the backs are first put on here, and until then `cardtype_` is 0, which
// counts as the supreme set for the pictures and for the value sent with a pick.
void KXMVThumbCardView::startWithType(int32_t type) {
    cardtype_ = type;
    cardLeft_->setBackgroundImageNamed(back());
    cardRight_->setBackgroundImageNamed(back());
}

void KXMVThumbCardView::show() {
    const auto window = Application::shared().keyWindow();
    present({0, 0}, Color::black(0.5), window);
    setFrame(window->bounds());
    setCenter(window->bounds().center());
    after(0.5, [](KXMVThumbCardView& game) { game.startAnimation(); });
}

void KXMVThumbCardView::dissmiss() {
    closeThen({});
}

void KXMVThumbCardView::after(double seconds, std::function<void(KXMVThumbCardView&)> step) {
    os::dispatch::mainQueue().after(os::dispatch::Seconds(seconds),
                                    [self = shared(this), step = std::move(step)] { step(*self); });
}

void KXMVThumbCardView::animationWithView(Button& card, const std::string& picture) {
    const auto edge = settings::text("roation") == "1" ? Animation::Edge::Bottom : Animation::Edge::Right;
    card.addAnimation(Animation::flip(edge, kFlipSeconds), kFlipKey);
    card.setBackgroundImageNamed(picture);
}

// The prize is shown on the right in each reveal. The pick does not look this up: the face of a
// tapped card comes from the server's answer alone, whichever card it was.
void KXMVThumbCardView::startAnimation() {
    animationWithView(*cardLeft_, emptyFace());
    animationWithView(*cardRight_, prizeFace());
    after(0.5, [](KXMVThumbCardView& game) {
        game.animationWithView(*game.cardLeft_, game.back());
        game.animationWithView(*game.cardRight_, game.back());
    });
    after(1.0, [](KXMVThumbCardView& game) { game.cardStart(); });
}

void KXMVThumbCardView::cardStart() {
    const auto left = cardLeft_->center(), right = cardRight_->center();
    auto cross = [](os::Point from, os::Point to) {
        auto animation = Animation::position(from, to, kCrossSeconds, kCrossings);
        animation.timing.curve = Curve::Linear;
        return animation;
    };
    cardLeft_->addAnimation(cross(left, right), kShuffleKey);
    cardRight_->addAnimation(cross(right, left), kShuffleKey);
    picked_ = false;
    const auto round = ++round_;
    after(2.5, [round](KXMVThumbCardView& game) {
        // A second shuffle begun within 2.5 s raises `round_`; the first one's timer then finds,
        // say, 2 instead of its 1 and leaves the cards locked until the second one's timer runs.
        if (game.round_ == round) game.setCardsTappable(true);
    });
}

void KXMVThumbCardView::setCardsTappable(bool tappable) {
    cardLeft_->setUserInteractionEnabled(tappable);
    cardRight_->setUserInteractionEnabled(tappable);
}

void KXMVThumbCardView::cardButtonClick(const std::shared_ptr<Button>& card) {
    // One guess per round: a second tap would spend a second token.
    if (picked_ || !card->isUserInteractionEnabled()) return;
    picked_ = true;
    setCardsTappable(false);
    chooseButton_ = card;
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    // The game lives until its answer, so that the page reloads from it even when the game was closed.
    // The answer queue holds it only weakly: a view must not go on another thread.
    awaiting().insert(shared(this));
    const auto game = weak(this);
    viewModel_->luckFlopGetByRemark(
        cardtype_ == kPlatinum ? "1" : "2", userInfo_,
        [game](const os::Json& answer) {
            os::dispatch::mainQueue().async([game, answer] {
                if (const auto self = game.lock()) {
                    // `self` already shares ownership, so taking the game out of the set cannot
                    // destroy it before `answered` has run.
                    awaiting().erase(self);
                    self->answered(answer);
                }
            });
        },
        [game, round = round_](const auto&) {
            os::dispatch::mainQueue().async([game, round] {
                const auto self = game.lock();
                if (!self) return;
                awaiting().erase(self);
                if (self->round_ != round || !self->picked_) return;
                // The same round goes on after a failure: the cards open again with no new
                // shuffle, and the flop block is not called.
                self->picked_ = false;
                self->setCardsTappable(true);
            });
        });
}

std::set<std::shared_ptr<KXMVThumbCardView>>& KXMVThumbCardView::awaiting() {
    static std::set<std::shared_ptr<KXMVThumbCardView>> games;
    return games;
}

void KXMVThumbCardView::answered(const os::Json& answer) {
    const bool won = os::textOf(answer, "code") == kWon;
    if (flopBlock_) flopBlock_();
    if (chooseButton_) animationWithView(*chooseButton_, won ? prizeFace() : emptyFace());
    after(1.5, [won](KXMVThumbCardView& game) { game.showResult(won); });
    if (!won) return;
    // A win whose `data.list` is no array counts as an empty list: the banner still says it was
    // won, but no reward pop-up follows.
    const auto& list = os::field(os::field(answer, "data"), "list");
    auto items = std::make_shared<std::vector<Items>>(list.is_array() ? os::model::arrayFromJson<Items>(list)
                                                                      : std::vector<Items>{});
    if (items->empty()) return;
    // A reward shows even when the game was closed before it was due.
    os::dispatch::mainQueue().after(os::dispatch::Seconds(3), [items] {
        const auto reward = make<KXTurnTableGiftView>();
        reward->binData(items, KXTurnTableGiftView::kCardGameType);
        reward->show();
    });
}

void KXMVThumbCardView::showResult(bool won) {
    restartButton_->setHidden(false);
    resultImage_->setHidden(false);
    setCardsTappable(false);
    resultImage_->setImageNamed(gifts(won ? "card_guesscorrect" : "card_guesserror"));
    restartButton_->setTitle(won ? kPlayAgain : kStartOver);
}

void KXMVThumbCardView::restartButtonClick() {
    // The title doubles as the state set by `showResult`: after a win it is `kPlayAgain` and
    // another round starts, after a loss `kStartOver`, which closes the game.
    if (restartButton_->currentTitle() != kPlayAgain) {
        dissmiss();
        return;
    }
    os::dispatch::mainQueue().async([self = shared(this)] {
        if (self->chooseButton_) self->animationWithView(*self->chooseButton_, self->back());
        self->restartButton_->setHidden(true);
        self->resultImage_->setHidden(true);
        // A replay skips the reveal: 1 s for the turn to the back, then the shuffle, so the cards
        // open about 1 + 2.5 = 3.5 s after the tap.
        self->after(1.0, [](KXMVThumbCardView& game) { game.cardStart(); });
    });
}

}  // namespace kx
