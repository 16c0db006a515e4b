/*
 * Supplies what the pop-ups are assembled from, namely titles, images, panel and buttons, together
 * with their common way of closing. closeRunning lets only the first caller of a showing through
 * and leaves the rest to closeRunningAnyway, which queues the block and the removal as one task.
 * The block therefore runs while the pop-up is still on screen.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/dispatch/CrashGuard.h"
#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;

AttributedText KXMVPropsPopView::mainButtonTitle(std::string_view text, double size,
                                                 std::optional<os::Point> shadowOffset) {
    TextShadow shadow{.color = Color::rgb(252, 232, 109), .blurRadius = 0};
    if (shadowOffset) shadow.offset = *shadowOffset;
    return AttributedText(text, {.font = Font::named(std::string(kFont), size * kit::scaleOf(kit::Canvas::current)),
                                 .color = kTextBrown,
                                 .shadow = shadow});
}

std::string KXMVPropsPopView::closeImage() {
    return kit::bundlePath(kit::ImageFolder::gifts, "time_gift_selectclose");
}

std::string KXMVPropsPopView::mainButtonImage() {
    return kit::bundlePath(kit::ImageFolder::gifts, "pop_litime_btn");
}

void KXMVPropsPopView::addBackBg(const kit::Placed& place, std::string_view image) {
    backBg_ = kit::image(*this, place, image);
    backBg_->setUserInteractionEnabled(true);
}

void KXMVPropsPopView::addPanelCloseButton(const kit::Placed& place) {
    // In portrait, addBackBg has to be called first; with no panel image yet, the button falls
    // back to the pop-up itself. The frame is read in the chosen parent's coordinates.
    View& parent = kit::isLandscape(kit::Canvas::current) || !backBg_ ? static_cast<View&>(*this) : *backBg_;
    addCloseButton(parent, place.frame, closeImage());
}

std::shared_ptr<Button> KXMVPropsPopView::addMainButton(View& parent, const kit::Placed& place,
                                                        AttributedText title, std::function<void()> action) {
    auto button = kit::button(parent, place);
    button->setBackgroundImageNamed(mainButtonImage());
    button->setAttributedTitle(std::move(title));
    button->addAction(std::move(action));
    return button;
}

void KXMVPropsPopView::closeRunning(Block block) {
    if (!beginClosing()) return;
    closeRunningAnyway(std::move(block));
}

void KXMVPropsPopView::closeRunningAnyway(Block block) {
    // The result is ignored on purpose: after closeRunning the closing has already begun, and on a
    // direct call this makes the buttons ignore taps until the queued turn has run.
    beginClosing();
    // The task holds the pop-up strongly, so it lives until its views are gone, and it owns its
    // block, so setting another block in the meantime changes nothing here.
    os::dispatch::mainQueue().async([self = shared(this), block = std::move(block)] {
        // A block that throws must not leave the cover blocking the game.
        if (block) os::dispatch::guarded(block);
        self->removeViews();
    });
}

}  // namespace kx
