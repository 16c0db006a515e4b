#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVInfiniteSuccessView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { panel, closeBtn, sureBtn, moneyLabel };

const kit::Layout<Part> kLayout(kit::Canvas::current,
                                {{Part::panel, {{0, 0, 300, 280}}},
                                 {Part::closeBtn, {{230, 5, 26, 26}}},
                                 {Part::sureBtn, {{120, 225, 60, 25}}},
                                 {Part::moneyLabel,
                                  {{0, 150, 288, 30},
                                   {.fontSize = 18,
                                    .bold = true,
                                    .textColor = Color::black(),
                                    .alignment = TextAlignment::Center}}}});

}  // namespace

void KXMVInfiniteSuccessView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kLayout[Part::panel], kit::bundlePath(kit::ImageFolder::gifts, "Infinite_successbg"));
    addCloseButton(*this, kLayout[Part::closeBtn].frame, kit::bundlePath(kit::ImageFolder::gifts, "Infinite_successclose"));
    sureBtn_ = kit::button(*this, kLayout[Part::sureBtn]);
    sureBtn_->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "Infinite_sure"));
    sureBtn_->addAction(weakAction(this, &KXMVInfiniteSuccessView::dissmiss));
    moneyLabel_ = kit::label(*this, kLayout[Part::moneyLabel]);
}

void KXMVInfiniteSuccessView::bindModel(const os::Json& amount) {
    moneyLabel_->setText("￥" + os::textOf(amount));
}

void KXMVInfiniteSuccessView::show() {
    present(kLayout.at(Part::panel).frame.size(), Color::black(0.3));
}

}  // namespace kx
