#include "KXJOYSDK/MVLibs/Main/Logic/KXMVProgressView.h"

#include <numbers>

#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"

namespace kx {

using namespace os::ui;
using os::dispatch::mainQueue;

const std::shared_ptr<KXMVProgressView>& KXMVProgressView::sharedView() {
    static const auto& view = *new auto(make<KXMVProgressView>());
    return view;
}

const std::shared_ptr<KXMVProgressView>& KXMVProgressView::sharedView1() {
    static const auto& view = *new auto(make<KXMVProgressView>());
    return view;
}

void KXMVProgressView::show() {
    mainQueue().async([] { sharedView()->showView(); });
}

void KXMVProgressView::dissmiss() {
    mainQueue().async([] { sharedView()->dissmissView(*Application::shared().keyWindow()); });
}

void KXMVProgressView::show(std::weak_ptr<View> container) {
    mainQueue().async([container = std::move(container)] {
        if (const auto view = container.lock()) sharedView1()->showView(*view);
    });
}

void KXMVProgressView::dissmiss(std::weak_ptr<View> container) {
    mainQueue().async([container = std::move(container)] {
        if (const auto view = container.lock()) sharedView1()->dissmissView(*view);
    });
}

void KXMVProgressView::showView() {
    const auto window = Application::shared().keyWindow();
    coverView_->setFrame(window->bounds());
    window->addSubview(coverView_);
    setFrame(window->bounds());
    window->addSubview(shared(this));
    spinInMiddleOf(Screen::main().size());
}

void KXMVProgressView::showView(View& container) {
    const os::Size size = container.bounds().size();
    setFrame({0, 0, size.width, size.height});
    container.addSubview(shared(this));
    spinInMiddleOf(size);
}

void KXMVProgressView::dissmissView(View& container) {
    coverView_->removeFromSuperview();
    removeFromSuperview();
    for (const auto& overlay : container.subviewsOfType<KXMVProgressView>()) overlay->removeFromSuperview();
}

void KXMVProgressView::spinInMiddleOf(os::Size area) {
    const os::Rect frame{area.width / 2 - 50, area.height / 2 - 50, 100, 100};
    spinImage_->setImageNamed("KXJOYSDK.bundle/loading");
    spinImage_->setFrame(frame);
    loading_->setImageNamed("KXJOYSDK.bundle/loadingicon");
    loading_->setFrame(frame);
    spinImage_->addAnimation(Animation::rotation(-2 * std::numbers::pi, 1, kForever), "rotateAnimation");
}

}  // namespace kx
