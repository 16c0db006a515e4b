#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVBulletinView.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"

namespace kx {

using namespace os::ui;

namespace {

os::Size designSize() {
    return design::pick<os::Size>({400, 320}, {360, 360});
}

}  // namespace

void KXMVBulletinView::didCreate() {
    KXMVDialogView::didCreate();
    const auto [width, height] = designSize();

    backBg_ =
        add<ImageView>(design::rect({0, 0, width, height}), Image::named("KXJOYSDK.bundle/portrait/bg_init"));
    backBg_->setUserInteractionEnabled(true);
    addCloseButton(*this, design::rect({125, 260, 150, 35}, {105, 300, 150, 35}),
                   "KXJOYSDK.bundle/portrait/bg_sure");

    titleLabel_ = add<Label>(design::rect({0, 5, width, 25}));
    titleLabel_->setTextColor(Color::white());
    titleLabel_->setTextAlignment(TextAlignment::Center);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(Font::boldSystem(20));
}

os::Rect KXMVBulletinView::contentFrame() {
    return design::rect({20, 40, 360, 215}, {20, 42, 320, 255});
}

void KXMVBulletinView::show() {
    present(designSize());
}

}  // namespace kx
