/*
 * Builds a controller's view on first use and links the two sides of a presentation: the presenter
 * holds the presented controller, which points back weakly.
 */
#include "os/ui/ViewController.h"

#include "os/ui/Application.h"
#include "os/ui/Screen.h"

#include <utility>

namespace os::ui {

ViewController::~ViewController() {
    for (const auto& controller : presented_) controller->view()->removeFromSuperview();
}

const ViewPtr& ViewController::view() {
    if (!view_) {
        loadView();
        viewDidLoad();
    }
    return view_;
}

void ViewController::loadView() {
    setView(make<View>(Screen::main().bounds()));
}

void ViewController::present(std::shared_ptr<ViewController> controller) {
    // Leaves a former presenter first, so that the controller stands in one list only.
    controller->dismiss();
    Window* window = view()->window() ? view()->window() : Application::shared().keyWindow().get();
    window->addOverlay(controller->view());
    controller->presenter_ = weak(this);
    presented_.push_back(std::move(controller));
}

void ViewController::dismiss() {
    const auto presenter = std::exchange(presenter_, {}).lock();
    if (!presenter) return;
    // The presenter's list may hold the last reference; this one lasts until the erase is done.
    const auto self = shared(this);
    view()->removeFromSuperview();
    std::erase(presenter->presented_, self);
}

}  // namespace os::ui
