/*
 * Gives a props page the plumbing it shares with the others: request clients made on first use,
 * the event route to its host, and the daily-gift button with its looks and its claim. A claim
 * runs from the tap through the view model's request and then hops to the main queue, where it
 * updates the button, shows the rewards and sends a reload. The button has to be added before a
 * look is shown, because the look code uses it without a null check.
 */
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "os/dispatch/Queue.h"
#include "os/ui/AttributedText.h"

namespace kx {

using namespace os::ui;

void KXPropsPageCell::binDataWithEvent(const std::string& /*event*/, const MDict& /*data*/) {}

void KXPropsPageCell::sendEvent(KXSubviewEventType type, const os::Json& object) const {
    if (eventHandlerBlock_) eventHandlerBlock_(type, object);
}

KXPageHeader KXPropsPageCell::pageHeader(const MDict& data, const std::string& menu) {
    const auto found = data.find(menu);
    if (found == data.end()) return {};
    // Copies only the header part of whichever model the variant holds. A kind that does not
    // derive from KXPageHeader gives an empty header, as a missing menu does.
    return std::visit(
        [](const auto& model) -> KXPageHeader {
            if constexpr (std::is_base_of_v<KXPageHeader, std::decay_t<decltype(model)>>)
                return model;
            else
                return {};
        },
        found->second);
}

const std::shared_ptr<KXMVPropsGiftsViewModel>& KXPropsPageCell::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    return viewModel_;
}

KXEventHandleViewModel& KXPropsPageCell::handleModel() {
    if (!handleModel_) handleModel_ = std::make_unique<KXEventHandleViewModel>();
    return *handleModel_;
}

void KXPropsPageCell::addDayGiftImage(View& parent, const kit::Placed& place) {
    dayGiftImage_ = kit::button(parent, place);
    dayGiftImage_->addAction(weakAction(this, &KXPropsPageCell::dayGiftImageClick));
}

void KXPropsPageCell::addNosetLabel(View& parent, const kit::Placed& place) {
    nosetLabel_ = kit::label(parent, place);
    const double s = place.scale;
    auto text = AttributedText("");
    // The icon's rectangle is in design units and is scaled by hand: at a scale of 0.5 it becomes
    // 23 points square with its y at -10.
    text.append(AttributedText::attachment(kit::bundleImage(kit::ImageFolder::gifts, "voucher_reco_icon"),
                                           os::Rect{0, -20, 46, 46}.scaled(s)));
    text.append(AttributedText(kPlaceholderText));
    nosetLabel_->setAttributedText(std::move(text));
    nosetLabel_->setHidden(true);
}

// The daily-gift button

void KXPropsPageCell::showDayGiftLook(bool claimed, std::optional<os::Rect> frame) {
    const auto look = dayGiftLook(claimed);
    // A frame passed in is in design units and is scaled here, while the look's own place is
    // already in points.
    dayGiftImage_->setFrame(frame ? frame->scaled(scale()) : look.place.frame);
    dayGiftImage_->setBackgroundImageNamed(look.image);
    // A claimed button takes no taps, so a cell that is bound again needs the unclaimed look to
    // make it tappable.
    dayGiftImage_->setUserInteractionEnabled(!claimed);
    if (const auto parent = dayGiftImage_->superview(); parent && look.raised)
        parent->bringSubviewToFront(dayGiftImage_);
}

void KXPropsPageCell::showDayGiftUnclaimed() {
    showDayGiftLook(false);
}

void KXPropsPageCell::showDayGiftClaimed(std::optional<os::Rect> frame) {
    showDayGiftLook(true, frame);
}

void KXPropsPageCell::bindDayGift(const KXPageHeader& model) {
    // The flag is copied out now because the model reference may be gone when the block runs. The
    // look lands after the bind has returned, so it replaces one set directly during that bind.
    os::dispatch::mainQueue().async(weakAction(this, [this, claimed = model.day_gift_get != 0] {
        if (claimed)
            showDayGiftClaimed();
        else
            showDayGiftUnclaimed();
    }));
}

void KXPropsPageCell::claimDayGift(const KXPageHeader& model, std::optional<os::Rect> claimedFrame) {
    // Both answer handlers hold the ticket, and nothing ends the claim explicitly: it lasts until
    // they are released.
    auto ticket = dayGiftClaim_.begin();
    if (!ticket) return;
    const auto menu = model.menu_id;
    viewModel()->dayGiftImageGetByMenuID(
        menu, userInfo_,
        [page = weak(this), menu, claimedFrame, ticket](const std::vector<Items>& rows) {
            os::dispatch::mainQueue().async([page, menu, claimedFrame, rows] {
                // A page that is gone by now gets neither the pop-up nor the reload.
                const auto self = page.lock();
                if (!self) return;
                // A page bound to another menu meanwhile keeps that menu's button.
                if (self->eventID_.empty() || self->eventID_ == menu) self->showDayGiftClaimed(claimedFrame);
                const auto gift = make<KXCommonGiftView>();
                gift->binData(rows);
                gift->show();
                // Sent even when the page has moved on, and with the menu that was claimed, not
                // the one now bound.
                self->sendEvent(KXSubviewEventType::reload, menu);
            });
        },
        [ticket](const auto&) {});
}

}  // namespace kx
