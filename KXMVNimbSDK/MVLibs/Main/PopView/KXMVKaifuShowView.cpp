#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVKaifuShowView.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"

namespace kx {

using namespace os::ui;

namespace {

std::string textOrNothing(const os::Json& entry, std::string_view key) {
    const auto& value = os::field(entry, key);
    return value.is_null() ? "" : os::textOf(value);
}

}  // namespace

double KXMVKaifuShowView::magnification() {
    return design::pick(1.3, 1.15);
}

os::Rect KXMVKaifuShowView::adapt(const os::Rect& base) {
    return design::rect(base.scaled(magnification()));
}

void KXMVKaifuShowView::didCreate() {
    View::didCreate();
    bgImage_ = add<ImageView>(adapt({0, 0, 286, 22}), Image::named("KXJOYSDK.bundle/mall/kaifu_bg"));
    iconImage_ = add<ImageView>(adapt({6, 4, 13.5, 13.5}));
    titleLabel_ = addLabel({19.5, 3, 58, 15});
    lineImage_ = add<ImageView>(adapt({77.5, 2, 1, 17}), Image::named("KXJOYSDK.bundle/mall/kaifu_line"));
    nameLabel_ = addLabel({78.5, 3, 80, 15});
    timeLabel_ = addLabel({158.5, 3, 114, 15});
}

std::shared_ptr<Label> KXMVKaifuShowView::addLabel(const os::Rect& base) {
    auto label = add<Label>(adapt(base));
    label->setTextColor(Color::rgb(65, 22, 0));
    label->setTextAlignment(TextAlignment::Center);
    label->setFont(Font::system(11 * magnification() * design::scale()));
    return label;
}

void KXMVKaifuShowView::binData(const os::Json& entry) {
    switch (os::integerOf(os::field(entry, "openStatus"))) {
        case kLatest:
            titleLabel_->setText("最新开服");
            iconImage_->setImageNamed("KXJOYSDK.bundle/mall/kaifu_icon_blue");
            break;
        case kOpeningSoon:
            titleLabel_->setText("即将开服");
            iconImage_->setImageNamed("KXJOYSDK.bundle/mall/kaifu_icon_green");
            break;
        default:
            titleLabel_->setText("");
            iconImage_->setImage(nullptr);
    }
    nameLabel_->setText(textOrNothing(entry, "serviceName"));
    timeLabel_->setText(textOrNothing(entry, "openTime"));
}

}  // namespace kx
