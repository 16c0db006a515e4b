/*
 * Shows one amount on a picture panel with a close and a confirm button. didCreate() makes the
 * views, so bindModel() can write the amount only after it; show() then presents the panel, and
 * the confirm button ends in dissmiss().
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVInfiniteSuccessView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class InfiniteSuccessPart { panel, closeBtn, sureBtn, moneyLabel };

// One set of frames serves both orientations. The panel's entry is used twice, for the background
// and for the size that show() presents.
const kit::Layout<InfiniteSuccessPart> kInfiniteSuccessLayout(
    kit::Canvas::current,
    {{InfiniteSuccessPart::panel, {{0, 0, 300, 280}}},
     {InfiniteSuccessPart::closeBtn, {{230, 5, 26, 26}}},
     {InfiniteSuccessPart::sureBtn, {{120, 225, 60, 25}}},
     {InfiniteSuccessPart::moneyLabel,
      {{0, 150, 288, 30},
       {.fontSize = 18, .bold = true, .textColor = Color::black(), .alignment = TextAlignment::Center}}}});

}  // namespace

void KXMVInfiniteSuccessView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kInfiniteSuccessLayout[InfiniteSuccessPart::panel],
              kit::bundlePath(kit::ImageFolder::gifts, "Infinite_successbg"));
    addCloseButton(*this, kInfiniteSuccessLayout[InfiniteSuccessPart::closeBtn].frame,
                   kit::bundlePath(kit::ImageFolder::gifts, "Infinite_successclose"));
    sureBtn_ = kit::button(*this, kInfiniteSuccessLayout[InfiniteSuccessPart::sureBtn]);
    sureBtn_->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "Infinite_sure"));
    // The view owns the button and the button its action, so a strong reference back to the view
    // would keep them all alive.
    sureBtn_->addAction(weakAction(this, &KXMVInfiniteSuccessView::dissmiss));
    moneyLabel_ = kit::label(*this, kInfiniteSuccessLayout[InfiniteSuccessPart::moneyLabel]);
}

// A later call replaces the whole text: the amount "30" reads "￥30".
void KXMVInfiniteSuccessView::bindModel(const os::Json& amount) {
    moneyLabel_->setText("￥" + os::textOf(amount));
}

void KXMVInfiniteSuccessView::show() {
    present(kInfiniteSuccessLayout.at(InfiniteSuccessPart::panel).frame.size(), Color::black(0.3));
}

}  // namespace kx
