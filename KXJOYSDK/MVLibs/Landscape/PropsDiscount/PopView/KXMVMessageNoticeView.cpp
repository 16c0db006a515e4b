/*
 * Keeps one floating message badge that slides in from the right, pulses, can be dragged and snaps
 * to a side of the screen. show() sets the count and adds the badge to the key window; a finished
 * drag goes from moveSuspend() to judgeLeftOrRight(); a tap stores a flag, opens a menu and calls
 * dissmiss(). The counter showing_ links show() and dissmiss(), so that a slide-out still running
 * cannot remove a badge shown again meanwhile.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "os/foundation/UserDefaults.h"
#include "os/ui/Animation.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "os/ui/System.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr char kPulseKey[] = "shake";
constexpr double kBubble = 20;
// Near an edge the badge is pushed onto it.
constexpr double kEdgeReach = 18;

os::Size screenSize() {
    return Screen::main().size();
}

}  // namespace

KXMVMessageNoticeView& KXMVMessageNoticeView::sharedInstance() {
    // The shared pointer lives on the heap and is never deleted, so the badge is not destroyed
    // while the program's other statics go at exit.
    static auto& badge = *new std::shared_ptr<KXMVMessageNoticeView>(make<KXMVMessageNoticeView>());
    return *badge;
}

void KXMVMessageNoticeView::didCreate() {
    View::didCreate();
    button_ = add<Button>(os::Rect{0, 0, kSide, kSide});
    const auto icon = kit::bundlePath(kit::ImageFolder::mall, "xiaoxi_icon");
    button_->setImageNamed(icon);
    // The same picture for the highlighted state keeps the icon unchanged under the finger.
    button_->setImageNamed(icon, ControlState::Highlighted);
    button_->setImageContentMode(ContentMode::AspectFit);
    button_->addAction(weakAction(this, &KXMVMessageNoticeView::btnTap));

    countLabel_ = add<Label>(os::Rect{0, 0, kBubble, kBubble});
    // A bubble 20 wide centred at 5 reaches from -5 to 15, so it overhangs the badge's top-left
    // corner.
    countLabel_->setCenter({5, 5});
    countLabel_->setBackgroundColor(Color::rgb(255, 0, 0));
    countLabel_->setCornerRadius(kBubble / 2);
    countLabel_->setClipsToBounds(true);
    countLabel_->setFont(Font::system(12));
    countLabel_->setTextColor(Color::white());
    countLabel_->setTextAlignment(TextAlignment::Center);

    addGestureRecognizer(std::make_shared<PanGestureRecognizer>(
        weakAction(this, [this](PanGestureRecognizer& pan) { moveSuspend(pan); })));
}

double KXMVMessageNoticeView::restingRight() const {
    const auto window = Application::shared().keyWindow();
    return window->width() - kSide - window->safeAreaInsets().right;
}

void KXMVMessageNoticeView::show(int64_t count) {
    // Makes any slide-out that began earlier out of date; see dissmiss().
    ++showing_;
    countLabel_->setText(count > 99 ? "99+" : std::to_string(count));
    // The bubble grows to the right.
    const double text = countLabel_->sizeThatFits({std::numeric_limits<double>::infinity(), kBubble}).width;
    // Never narrower than 20, so a short count stays a circle: a text 23.2 wide gives 24 + 1 = 25.
    countLabel_->setWidth(std::max(std::ceil(text) + 1, kBubble));
    countLabel_->setX(-5);

    const auto window = Application::shared().keyWindow();
    // Starts just beyond the window's right edge, from where the animation brings it in.
    setFrame({window->width(), kTop, kSide, kSide});
    window->addSubview(shared(this));
    playSystemSound();
    const double target = restingRight();
    animate(
        {.duration = 0.3}, [&] { setX(target); }, weakAction(this, [this] { shakeToShow(*this); }));
}

// One pulse shrinks the view to 0.8 and back in 0.6 seconds and repeats until dissmiss() removes
// the animations.
void KXMVMessageNoticeView::shakeToShow(View& view) {
    // Keyed: a second one replaces the first instead of piling up.
    view.addAnimation(Animation::scale({1, 0.8, 1}, 0.6, kForever), kPulseKey);
}

void KXMVMessageNoticeView::playSystemSound() {
    os::ui::system::playSound(kSound);
}

void KXMVMessageNoticeView::moveSuspend(PanGestureRecognizer& pan) {
    // Without a superview there are no coordinates to place the badge in.
    if (!superview()) return;
    const auto finger = pan.locationIn(superview());
    setCenter(finger);
    // A cancelled drag leaves the badge where the finger was.
    if (pan.state() != GestureState::Ended) return;
    judgeLeftOrRight(finger);
}

void KXMVMessageNoticeView::judgeLeftOrRight(os::Point finger) {
    const auto [w, h] = screenSize();
    double x = this->x(), y = this->y();
    if (finger.x < kEdgeReach) x = 0;
    if (finger.x > w - kEdgeReach) x = w - kSide;
    if (finger.y < kEdgeReach) y = 0;
    if (finger.y > h - kEdgeReach) y = h - kSide;
    const auto insets = Application::shared().keyWindow()->safeAreaInsets();
    // The half of the screen is judged last and overrides the x set above, so the badge ends at a
    // side, clear of the safe area: on a screen 375 wide a finger at 100 sends it left, one at 200
    // right. Exactly in the middle, x stays as it was. The height changes only near the top or
    // bottom edge.
    if (finger.x < w / 2) x = insets.left;
    if (finger.x > w / 2) x = w - kSide - insets.right;
    animate({.duration = 0.5}, [&] { setFrame({x, y, kSide, kSide}); });
}

void KXMVMessageNoticeView::btnTap() {
    auto& defaults = os::foundation::UserDefaults::standard();
    // The flag is stored before the menu opens, so whatever opens there already finds it set.
    defaults.set(kMessageCenterKey, "1");
    defaults.synchronize();
    KXPropsSDK::sharedInstance().openMenuid(22);
    dissmiss();
}

void KXMVMessageNoticeView::dissmiss() {
    const double w = screenSize().width;
    // Leaves by the nearer side, fully out of sight: to minus its own width on the left, to the
    // screen's width on the right.
    const double x = centerX() < w / 2 ? -width() : w;
    animate(
        {.duration = 0.3}, [&] { setX(x); },
        weakAction(this, [this, showing = showing_] {
            // The slide-out captured the counter by value. If it began at 1 and show() has made it
            // 2 since, the badge is in use again and has to keep its place and its pulse.
            if (showing != showing_) return;
            removeFromSuperview();
            removeAllAnimations();
        }));
}

}  // namespace kx
