#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVNoticeView.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"

namespace kx {

using namespace os::ui;

namespace {

os::Size designSize() {
    return design::pick<os::Size>({435, 360}, {360, 520});
}

}  // namespace

void KXMVNoticeView::didCreate() {
    KXMVDialogView::didCreate();
    const auto [width, height] = designSize();

    backBg_ = add<ImageView>(design::rect({0, 0, width, height}));
    backBg_->setImageNamed(
        design::pick("KXJOYSDK.bundle/gifts/bg_notice", "KXJOYSDK.bundle/portrait/bg_notice"));
    backBg_->setUserInteractionEnabled(true);
    titleBg_ = add<ImageView>(design::rect({100, 15, 230, 30}, {60, 5, 230, 30}),
                              Image::named("KXJOYSDK.bundle/gifts/bg_notice_title"));
    addCloseButton(*this, design::rect({365, 0, 65, 65}, {290, 0, 65, 65}),
                   "KXJOYSDK.bundle/gifts/notice_close");

    titleLabel_ = add<Label>(design::rect({0, 15, width, 30}, {0, 5, width, 30}));
    titleLabel_->setTextColor(Color::rgb(234, 203, 162));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setFont(Font::named("FZCuYuan-M03S", 18 * design::scale()));

    textView_ = add<TextView>(design::rect({30, 78, 375, 260}, {30, 78, 300, 420}));
    textView_->setBackgroundColor(Color::clear());
    textView_->setFont(Font::named("Helvetica", 16 * design::scale()));
    textView_->setTextColor(Color::rgb(130, 89, 73));
    textView_->setEditable(false);
}

void KXMVNoticeView::binData(const os::Json& data) {
    titleLabel_->setText(os::textOf(data, "title"));
    textView_->setText(os::textOf(data, "content"));
}

void KXMVNoticeView::show() {
    present(designSize());
}

}  // namespace kx
