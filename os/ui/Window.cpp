/*
 * Keeps a window's place in the application's stack and its key status, and stretches its
 * overlays, the root view among them, when its bounds change.
 */
#include "os/ui/Window.h"

#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "os/ui/ThreadCheck.h"

namespace os::ui {

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(Rect frame) : View(frame) {
    // Calls the base version, since setHidden() needs a shared pointer to the window and none
    // exists during construction.
    View::setHidden(true);
}

void Window::setHidden(bool hidden) {
    if (hidden == isHidden()) return;
    View::setHidden(hidden);
    Application::shared().restack(shared(this));
}

void Window::makeKeyAndVisible() {
    const MainThreadCheck check("Window::makeKeyAndVisible", this);
    View::setHidden(false);
    Application::shared().restack(shared(this));
    Application::shared().keyWindow_ = weak(this);
}

void Window::resignKeyWindow() {
    if (isKeyWindow()) Application::shared().keyWindow_.reset();
}

bool Window::isKeyWindow() const {
    return Application::shared().keyWindow().get() == this;
}

void Window::setWindowLevel(double level) {
    if (update(level_, level)) Application::shared().restack(shared(this));
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    const MainThreadCheck check("Window::setRootViewController", this);
    if (root_) root_->view()->removeFromSuperview();
    root_ = std::move(controller);
    if (!root_) return;
    addOverlay(root_->view());
    // addOverlay() puts the view in front, so it has to move behind the other subviews afterwards.
    sendSubviewToBack(root_->view());
}

void Window::addOverlay(const ViewPtr& view) {
    std::erase_if(overlays_, [](const auto& overlay) { return overlay.expired(); });
    overlays_.push_back(view);
    view->setFrame(bounds());
    addSubview(view);
}

void Window::boundsDidChange(const Rect&) {
    // Walks a copy, since a view's reaction to its new frame may call addOverlay() and change the
    // list.
    for (const auto& overlay : std::vector(overlays_))
        if (const ViewPtr view = overlay.lock(); view && view->superview() == this) view->setFrame(bounds());
}

View* Window::touchTarget(Point screenLocation) {
    View* hit = hitTest(convertFrom(screenLocation, nullptr));
    if (hit != this && !(root_ && hit == root_->view().get())) return hit;
    // A hit on the window itself needs a visible background of its own; for the root view either
    // background will do.
    return hit->backgroundColor().alpha > 0 || backgroundColor().alpha > 0 ? hit : nullptr;
}

}  // namespace os::ui
