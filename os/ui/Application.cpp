#include "os/ui/Application.h"

#include "os/dispatch/Queue.h"
#include "os/foundation/NotificationCenter.h"
#include "os/ui/Screen.h"
#include "os/ui/ThreadCheck.h"
#include "os/ui/TouchRouter.h"

#include <algorithm>
#include <utility>

namespace os::ui {

Application& Application::shared() {
    static auto& application = *new Application;
    return application;
}

Application::Application() : screenBounds_(Screen::main().bounds()) {}

std::shared_ptr<Window> Application::delegateWindow() {
    followScreen();
    if (!delegateWindow_) {
        const auto window = make<Window>();
        window->setRootViewController(make<ViewController>());
        setDelegateWindow(window);
    }
    return delegateWindow_;
}

void Application::setDelegateWindow(std::shared_ptr<Window> window) {
    const MainThreadCheck check("Application::setDelegateWindow");
    if (const auto former = std::exchange(delegateWindow_, std::move(window))) former->setHidden(true);
    if (!delegateWindow_) return;
    const auto inFront = windows_;
    delegateWindow_->setHidden(false);
    for (const auto& other : inFront) restack(other);
}

std::shared_ptr<Window> Application::keyWindow() {
    auto fallback = delegateWindow();
    auto key = keyWindow_.lock();
    return key ? key : fallback;
}

std::vector<std::shared_ptr<Window>> Application::windows() {
    delegateWindow();
    return windows_;
}

void Application::restack(const std::shared_ptr<Window>& window) {
    std::erase(windows_, window);
    if (!window->isHidden())
        windows_.insert(std::ranges::upper_bound(windows_, window->windowLevel(), {}, &Window::windowLevel),
                        window);
    else if (keyWindow_.lock() == window)
        keyWindow_.reset();
    window->setNeedsDisplay();
    scheduleLayout();
}

void Application::followScreen() {
    const Rect former = std::exchange(screenBounds_, Screen::main().bounds());
    if (former == screenBounds_) return;
    for (const auto& window : std::vector(windows_))
        if (window->frame() == former) window->setFrame(screenBounds_);
}

Orientation Application::statusBarOrientation() const {
    const Size screen = Screen::main().size();
    return orientation_.value_or(screen.width > screen.height ? Orientation::LandscapeRight
                                                              : Orientation::Portrait);
}

bool Application::isLandscape() const {
    const Orientation orientation = statusBarOrientation();
    return orientation == Orientation::LandscapeRight || orientation == Orientation::LandscapeLeft;
}

View* Application::hitTest(Point location) {
    layoutIfNeeded();
    const auto stack = windows();
    for (auto window = stack.rbegin(); window != stack.rend(); ++window)
        if (View* hit = (*window)->touchTarget(location)) return hit;
    return nullptr;
}

bool Application::pointerDown(Point location) {
    const MainThreadCheck check("Application::pointerDown");
    pointerCancel();
    View* target = hitTest(location);
    if (!target) return false;
    const auto touch = touch_ = std::make_shared<TouchRouter>(*target, location);
    touch->begin();
    return true;
}

bool Application::pointerMove(Point location) {
    const auto touch = touch_;
    if (touch) touch->move(location);
    return touch != nullptr;
}

bool Application::pointerUp(Point location) {
    const auto touch = std::exchange(touch_, nullptr);
    if (touch) touch->end(location);
    return touch != nullptr;
}

void Application::pointerCancel() {
    if (const auto touch = std::exchange(touch_, nullptr)) touch->cancel();
}

void Application::setState(State state) {
    const MainThreadCheck check("Application::setState");
    const auto step = [this](State from, State to, std::string_view notification) {
        if (state_ != from) return;
        state_ = to;
        foundation::NotificationCenter::defaultCenter().post(notification);
    };
    if (state != State::Active) {
        pointerCancel();
        step(State::Active, State::Inactive, kWillResignActiveNotification);
    }
    if (state == State::Background)
        step(State::Inactive, State::Background, kDidEnterBackgroundNotification);
    else
        step(State::Background, State::Inactive, kWillEnterForegroundNotification);
    if (state == State::Active) step(State::Inactive, State::Active, kDidBecomeActiveNotification);
}

void Application::scheduleLayout() {
    if (!std::exchange(layoutScheduled_, true)) dispatch::mainQueue().async([this] { layoutIfNeeded(); });
}

void Application::layoutIfNeeded() {
    const auto stack = windows();
    if (!std::exchange(layoutScheduled_, false)) return;
    for (const auto& window : stack) window->layoutIfNeeded();
}

}  // namespace os::ui
