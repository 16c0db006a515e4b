// The queued pop-ups and the message badge in the pop-up queue's slots.
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVAppointmentGamePopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVKefuCenterPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitBuyPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitTimePopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLuckyGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQuestionPopView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "os/ui/Application.h"

namespace kx {
namespace {

using os::ui::make;
using Block = KXMVPopOpeners::Block;

// Never two lucky gifts on the window: the former goes as the new one comes.
bool showLuckyGift(std::optional<std::string> imageType, Block close) {
    for (const auto& former : os::ui::Application::shared().keyWindow()->subviewsOfType<KXMVLuckyGiftView>())
        former->dissmiss();
    const auto view = make<KXMVLuckyGiftView>();
    view->setCloseBlock(std::move(close));
    if (imageType)
        view->show(std::move(*imageType));
    else
        view->show();
    // KXMVTool::present() reads this: true keeps the queue held until the close block runs.
    return true;
}

// What the queue shows, on whichever window it was shown on.
void dismissQueuedPopUps() {
    auto& app = os::ui::Application::shared();
    for (const auto& window : {app.delegateWindow(), app.keyWindow()}) {
        // Either of the two windows may be null.
        if (!window) continue;
        for (const auto& view : window->subviews()) {
            // Views of other types stay on the window. The static cast relies on both of these
            // types deriving from KXMVDialogView.
            if (dynamic_cast<KXMVQueuedPopView*>(view.get()) || dynamic_cast<KXMVLuckyGiftView*>(view.get()))
                static_cast<KXMVDialogView&>(*view).dissmiss();
        }
    }
}

}  // namespace

// Fills the slots that KXMVTool::popLogic() and its helpers call. A pop-up gets its data and
// blocks before show(), so that it never appears without a way to report its closing, and its slot
// returns true for "shown". The slot removeKxSubviews has to be filled beforehand, because it is
// wrapped here and not replaced.
void plugQueuedPopUps(KXMVPopOpeners& slots) {
    slots.showLuckyGift = [](Block close) { return showLuckyGift(std::nullopt, std::move(close)); };
    slots.showActiveImage = [](Block close) {
        return showLuckyGift(KXMVLuckyGiftView::kActiveImg, std::move(close));
    };
    slots.showLimitTimePop = [](Block go, Block close) {
        const auto view = make<KXMVLimitTimePopView>();
        // KXMVTool passes goTo(2) as the first block and closeAndServeLater() as the second: one
        // leads to the menu's page, the other frees the queue.
        view->setViewBlock(std::move(go));
        view->setCloseBlock(std::move(close));
        view->show();
        return true;
    };
    slots.showLimitBuyPop = [](const std::vector<KXMVTLFitems>& items, Block go, Block close) {
        const auto view = make<KXMVLimitBuyPopView>();
        view->binData(items);
        view->setPopBlock(std::move(go));
        view->setCloseBlock(std::move(close));
        view->show();
        return true;
    };
    slots.showQuestionPop = [](const std::optional<KXMVQuestionGiftModel>& gift, Block go, Block close) {
        const auto view = make<KXMVQuestionPopView>();
        // No gift means theme "3", which KXMVTool::questionIndexWith() shows without asking the
        // server.
        if (gift)
            view->binData(*gift);
        else
            view->binData3();
        view->setCloseBlock(std::move(close));
        view->setPopBlock(std::move(go));
        view->show();
        return true;
    };
    slots.showKefuCenterPop = [](const os::Json& giftItems, Block go, Block close) {
        const auto view = make<KXMVKefuCenterPopView>();
        view->binData(giftItems);
        view->setCloseBlock(std::move(close));
        view->setPopBlock(std::move(go));
        view->show();
        return true;
    };
    slots.showAppointmentPop = [](const KXMVSuperMessageModel& message, const KXJSuperRoleModel& role, Block close) {
        const auto view = make<KXMVAppointmentGamePopView>();
        view->binData(message);
        view->setUserInfo(role);
        view->setCloseBlock(std::move(close));
        view->show();
        return true;
    };
    slots.showMessageBadge = [](int64_t count, const KXJSuperRoleModel& role) {
        // The badge takes no turn in the queue: it has no close block and returns nothing, so it
        // never holds back a pop-up.
        auto& badge = KXMVMessageNoticeView::sharedInstance();
        badge.show(count);
        badge.setUserInfo(role);
    };
    // The badge stays: only its own tap takes it away.
    slots.removeKxSubviews = [centers = std::move(slots.removeKxSubviews)] {
        // The capture took the slot's former function out before the slot was overwritten, so this
        // call does not come back here. It is empty if the slot was.
        if (centers) centers();
        dismissQueuedPopUps();
    };
}

}  // namespace kx
