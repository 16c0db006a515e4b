#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"

#include <utility>

#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"
#include "os/ui/BlurView.h"

namespace kx {

using namespace os::ui;

void KXMVDialogView::present(os::Size designSize, Color coverColor, std::shared_ptr<Window> window) {
    if (!window) window = Application::shared().keyWindow();
    // A cover left from an earlier call would block the game for good.
    if (coverView_) coverView_->removeFromSuperview();
    closing_ = false;

    coverView_ = window->add<Button>(window->bounds());
    coverView_->setBackgroundColor(coverColor);
    coverView_->add<BlurView>(coverView_->bounds(), BlurStyle::Dark)->setAlpha(0.5);

    setFrame(design::rect({0, 0, designSize.width, designSize.height}));
    setCenter(window->bounds().center());
    window->addSubview(shared(this));
}

void KXMVDialogView::addCloseButton(View& parent, os::Rect frame, std::string_view backgroundImage) {
    closeBtn_ = parent.add<Button>(frame);
    closeBtn_->setBackgroundImageNamed(backgroundImage);
    closeBtn_->addAction(weakAction(this, &KXMVDialogView::dissmiss));
}

bool KXMVDialogView::beginClosing() {
    return !std::exchange(closing_, true);
}

void KXMVDialogView::removeViews() {
    if (coverView_) coverView_->removeFromSuperview();
    if (closeBtn_) closeBtn_->removeFromSuperview();
    removeFromSuperview();
}

void KXMVDialogView::closeThen(std::function<void()> completion) {
    if (!beginClosing()) return;
    os::dispatch::mainQueue().async([self = shared(this), completion = std::move(completion)] {
        self->removeViews();
        if (completion) completion();
    });
}

}  // namespace kx
