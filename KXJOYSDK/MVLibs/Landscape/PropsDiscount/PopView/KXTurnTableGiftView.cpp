/*
 * Shows won items in a grid with one main button. didCreate builds the views for type 0, and
 * binData then switches title, panel image and rows to the real type. A press of the main button
 * ends in delayMethod, at once or after a delay depending on the type, and that closes the pop-up
 * with the stored block.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;
using namespace std::chrono_literals;

namespace {

enum class TurnGiftPart { panel, closeBtn, collectionView, sureBtn };

const kit::Layout<TurnGiftPart> kTurnGiftLayout(kit::Canvas::current,
                                                {{TurnGiftPart::panel, {{0, 0, 360, 286}}},
                                                 {TurnGiftPart::closeBtn, {{315, 20, 36, 36}}},
                                                 {TurnGiftPart::collectionView, {{30, 70, 300, 165}}},
                                                 {TurnGiftPart::sureBtn, {{145, 248, 75, 26}}}});

std::string panelImage(int64_t type) {
    return kit::bundlePath(kit::ImageFolder::portrait, type == KXTurnTableGiftView::kDrawAgainType
                                                           ? "frame_tablebuggift"
                                                           : "frame_tablegift");
}

// Types without a case of their own, such as 12 and 13, get the plain confirm title.
std::string_view mainButtonText(int64_t type) {
    switch (type) {
        case KXTurnTableGiftView::kDrawAgainType: return "再抽一次";
        case KXTurnTableGiftView::kCardGameType: return "一键领取";
        default: return "确定";
    }
}

}  // namespace

void KXTurnTableGiftView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kTurnGiftLayout[TurnGiftPart::panel], panelImage(0));
    collectionView_ = KXMVTurnTableGiftCell::addGrid(
        *this, kTurnGiftLayout.at(TurnGiftPart::collectionView).frame, weak(this));
    sureBtn_ = addMainButton(*this, kTurnGiftLayout[TurnGiftPart::sureBtn], {},
                             weakAction(this, &KXTurnTableGiftView::sureBtnClick));
    addPanelCloseButton(kTurnGiftLayout[TurnGiftPart::closeBtn]);
}

// A null list becomes an empty one, because numberOfItems and cellForItem dereference dataArrM_
// unchecked. The list is replaced before the reload, so the grid reads the new rows.
void KXTurnTableGiftView::binData(std::shared_ptr<std::vector<Items>> rows, int64_t type) {
    type_ = type;
    sureBtn_->setAttributedTitle(mainButtonTitle(mainButtonText(type), 14));
    backBg()->setImageNamed(panelImage(type));
    dataArrM_ = rows ? std::move(rows) : std::make_shared<std::vector<Items>>();
    collectionView_->reloadData();
}

void KXTurnTableGiftView::show() {
    present(kTurnGiftLayout.at(TurnGiftPart::panel).frame.size(), Color::clear());
}

// The delayed call holds the pop-up itself, so delayMethod can still reach moreBlock_ after the
// views have gone. Other types act at once, and a press during closing is ignored.
void KXTurnTableGiftView::sureBtnClick() {
    // Drawing again is debounced instead: a burst of taps draws once, a second after the last one,
    // even when the close control has closed the pop-up in between.
    if (type_ == kDrawAgainType)
        performs_.restart(1s, [self = shared(this)] { self->delayMethod(); });
    else if (!isClosing())
        delayMethod();
}

void KXTurnTableGiftView::delayMethod() {
    closeRunningAnyway(moreBlock_);
}

}  // namespace kx
