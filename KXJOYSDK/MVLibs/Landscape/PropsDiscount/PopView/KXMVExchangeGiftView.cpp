/*
 * Lists a gift's items in a grid and turns taps on the price button into one delayed call of the
 * exchange block. The grid reads its cells from dataArrM_, which binData fills. A tap restarts a
 * one-second wait, after which delayMethod passes the call on through the main queue. The
 * dismissed_ flag is tested at the tap and again just before the block runs, so nothing is
 * exchanged after dissmiss.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVExchangeGiftView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;
using namespace std::chrono_literals;

namespace {

enum class ExchangePart { panel, titleBg, closeBtn, collectionView, sureBtn };

const kit::Layout<ExchangePart> kExchangeLayout(kit::Canvas::current,
                                                {{ExchangePart::panel, {{0, 0, 360, 286}}},
                                                 {ExchangePart::titleBg, {{130, 35, 100, 15}}},
                                                 {ExchangePart::closeBtn, {{315, 20, 36, 36}}},
                                                 {ExchangePart::collectionView, {{30, 70, 300, 165}}},
                                                 {ExchangePart::sureBtn, {{120, 248, 125, 30}}}});

}  // namespace

void KXMVExchangeGiftView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kExchangeLayout[ExchangePart::panel],
              kit::bundlePath(kit::ImageFolder::portrait, "frame_bgprops"));
    collectionView_ = KXMVTurnTableGiftCell::addGrid(
        *this, kExchangeLayout.at(ExchangePart::collectionView).frame, weak(this));
    // The title stays empty until binData knows the price.
    sureBtn_ = addMainButton(*this, kExchangeLayout[ExchangePart::sureBtn], {},
                             weakAction(this, &KXMVExchangeGiftView::sureBtnClick));
    titleBg_ = kit::image(*this, kExchangeLayout[ExchangePart::titleBg],
                          kit::bundlePath(kit::ImageFolder::portrait, "frame_gifttitle"));
    addPanelCloseButton(kExchangeLayout[ExchangePart::closeBtn]);
}

void KXMVExchangeGiftView::binData(const KXMVShopGiftModel& gift) {
    sureBtn_->setAttributedTitle(mainButtonTitle(gift.coins + "Zeku币兑换", 10));
    // The items must be in place before the reload, since the grid takes its count and cells from
    // them.
    dataArrM_ = gift.items;
    collectionView_->reloadData();
}

void KXMVExchangeGiftView::show() {
    present(kExchangeLayout.at(ExchangePart::panel).frame.size(), Color::clear());
}

void KXMVExchangeGiftView::dissmiss() {
    // Cancelling withdraws only a wait still running; the flag also stops a call that delayMethod
    // has already put on the main queue.
    dismissed_ = true;
    performs_.cancelAll();
    closeRunning(closeBlock_);
}

void KXMVExchangeGiftView::sureBtnClick() {
    if (dismissed_) return;
    // Taps at 0 and 0.6 seconds lead to one call at about 1.6. The pending closure holds the
    // pop-up strongly, so it stays alive while the wait lasts.
    performs_.restart(1s, [self = shared(this)] { self->delayMethod(); });
}

void KXMVExchangeGiftView::delayMethod() {
    os::dispatch::mainQueue().async([self = shared(this)] {
        if (!self->dismissed_ && self->exchangeBlock_) self->exchangeBlock_();
    });
}

}  // namespace kx
