/*
 * Holds what the mall pages share: the lazily made request clients, the event route to the host,
 * the ended-event placeholder and the daily-gift button. A page's bind picks the button's look
 * with `bindDayGift`, and a tap can lead to `claimDayGift`, which shows the rewards and then asks
 * for a reload.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallPageCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "os/dispatch/Queue.h"
#include "os/ui/AttributedText.h"

namespace kx {

using namespace os::ui;

void KXMallPageCell::binDataWithEvent(const std::string& /*event*/, const MDict& /*data*/) {}

void KXMallPageCell::sendEvent(KXSubviewEventType type, const os::Json& object) const {
    if (eventHandlerBlock_) eventHandlerBlock_(type, object);
}

// Serves callers that need the common fields without knowing which model a menu has. The visitor
// is compiled once for each kind in the variant; for those derived from `KXPageHeader`, the return
// copies just the header part.
KXPageHeader KXMallPageCell::pageHeader(const MDict& data, const std::string& menu) {
    const auto found = data.find(menu);
    if (found == data.end()) return {};
    return std::visit(
        [](const auto& model) -> KXPageHeader {
            if constexpr (std::is_base_of_v<KXPageHeader, std::decay_t<decltype(model)>>)
                return model;
            else
                return {};
        },
        found->second);
}

const std::shared_ptr<KXMVPropsGiftsViewModel>& KXMallPageCell::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    return viewModel_;
}

KXEventHandleViewModel& KXMallPageCell::handleModel() {
    if (!handleModel_) handleModel_ = std::make_unique<KXEventHandleViewModel>();
    return *handleModel_;
}

void KXMallPageCell::addDayGiftImage(View& parent) {
    dayGiftImage_ = kit::button(parent, dayGiftPlace(false));
    dayGiftImage_->addAction(weakAction(this, &KXMallPageCell::dayGiftImageClick));
}

void KXMallPageCell::addNosetLabel(View& parent, const kit::Placed& place) {
    nosetLabel_ = kit::label(parent, place);
    const double s = place.scale;
    auto text = AttributedText("");
    // The text is built by hand, so its icon must be scaled here: at a scale of 2 the 46-unit
    // square becomes 92 points and the offset of -20 becomes -40.
    text.append(AttributedText::attachment(kit::bundleImage(kit::ImageFolder::gifts, "voucher_reco_icon"),
                                           os::Rect{0, -20, 46, 46}.scaled(s)));
    text.append(AttributedText(kPlaceholderText));
    nosetLabel_->setAttributedText(std::move(text));
    nosetLabel_->setHidden(true);
}

// The daily-gift button

void KXMallPageCell::showDayGiftUnclaimed() {
    dayGiftImage_->setFrame(dayGiftPlace(false).frame);
    dayGiftImage_->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::mall, kDayGiftUnclaimed));
    dayGiftImage_->setUserInteractionEnabled(true);
}

void KXMallPageCell::showDayGiftClaimed(std::optional<os::Rect> frame) {
    // A given frame is in design units and is scaled here, while `dayGiftPlace` already answers in
    // points; scaling both would enlarge the default twice.
    dayGiftImage_->setFrame(frame ? frame->scaled(scale()) : dayGiftPlace(true).frame);
    dayGiftImage_->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::mall, kDayGiftClaimed));
    // A claimed gift takes no more taps; `showDayGiftUnclaimed` turns them on again when the cell
    // is bound anew.
    dayGiftImage_->setUserInteractionEnabled(false);
    // The base makes the button before a page adds its own views, which could otherwise cover it.
    if (const auto parent = dayGiftImage_->superview()) parent->bringSubviewToFront(dayGiftImage_);
}

void KXMallPageCell::bindDayGift(const KXPageHeader& model) {
    // Just the flag is captured, so the model, which may be a local of the page's bind, needn't
    // live until the queue runs.
    os::dispatch::mainQueue().async(weakAction(this, [this, claimed = model.day_gift_get != 0] {
        if (claimed)
            showDayGiftClaimed();
        else
            showDayGiftUnclaimed();
    }));
}

void KXMallPageCell::claimDayGift(const KXPageHeader& model, std::optional<os::Rect> claimedFrame) {
    // Taken by value because the answer may come after `model` is gone.
    const auto menu = model.menu_id;
    viewModel()->dayGiftImageGetByMenuID(
        menu, userInfo_,
        [page = weak(this), menu, claimedFrame](const std::vector<Items>& rows) {
            os::dispatch::mainQueue().async([page, menu, claimedFrame, rows] {
                // The page is locked on the main queue and not before, so a late answer neither
                // keeps a dropped page alive nor touches its views from another queue.
                const auto self = page.lock();
                if (!self) return;
                self->showDayGiftClaimed(claimedFrame);
                const auto gift = make<KXCommonGiftView>();
                gift->binData(rows);
                gift->show();
                // Sent last, after the look and the pop-up are up: the reload binds this cell
                // again from a fresh answer.
                self->sendEvent(KXSubviewEventType::reload, menu);
            });
        },
        nullptr);
}

}  // namespace kx
