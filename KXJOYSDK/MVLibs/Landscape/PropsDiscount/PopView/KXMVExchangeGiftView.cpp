#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVExchangeGiftView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;
using namespace std::chrono_literals;

namespace {

enum class Part { panel, titleBg, closeBtn, collectionView, sureBtn };

const kit::Layout<Part> kLayout(kit::Canvas::current, {{Part::panel, {{0, 0, 360, 286}}},
                                                       {Part::titleBg, {{130, 35, 100, 15}}},
                                                       {Part::closeBtn, {{315, 20, 36, 36}}},
                                                       {Part::collectionView, {{30, 70, 300, 165}}},
                                                       {Part::sureBtn, {{120, 248, 125, 30}}}});

}  // namespace

void KXMVExchangeGiftView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kLayout[Part::panel], kit::bundlePath(kit::ImageFolder::portrait, "frame_bgprops"));
    collectionView_ =
        KXMVTurnTableGiftCell::addGrid(*this, kLayout.at(Part::collectionView).frame, weak(this));
    sureBtn_ = addMainButton(*this, kLayout[Part::sureBtn], {}, weakAction(this, &KXMVExchangeGiftView::sureBtnClick));
    titleBg_ = kit::image(*this, kLayout[Part::titleBg], kit::bundlePath(kit::ImageFolder::portrait, "frame_gifttitle"));
    addPanelCloseButton(kLayout[Part::closeBtn]);
}

void KXMVExchangeGiftView::binData(const KXMVShopGiftModel& gift) {
    sureBtn_->setAttributedTitle(mainButtonTitle(gift.coins + "Zeku币兑换", 10));
    dataArrM_ = gift.items;
    collectionView_->reloadData();
}

void KXMVExchangeGiftView::show() {
    present(kLayout.at(Part::panel).frame.size(), Color::clear());
}

void KXMVExchangeGiftView::dissmiss() {
    dismissed_ = true;
    performs_.cancelAll();
    closeRunning(closeBlock_);
}

void KXMVExchangeGiftView::sureBtnClick() {
    if (dismissed_) return;
    performs_.restart(1s, [self = shared(this)] { self->delayMethod(); });
}

void KXMVExchangeGiftView::delayMethod() {
    os::dispatch::mainQueue().async([self = shared(this)] {
        if (!self->dismissed_ && self->exchangeBlock_) self->exchangeBlock_();
    });
}

}  // namespace kx
