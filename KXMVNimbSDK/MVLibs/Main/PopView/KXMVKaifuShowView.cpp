#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVKaifuShowView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class KaifuShowPart { background, icon, title, line, name, time };

constexpr kit::Style kText{
    .fontSize = 11, .textColor = Color::rgb(65, 22, 0), .alignment = TextAlignment::Center};

kit::Layout<KaifuShowPart> layoutOn(kit::Canvas canvas) {
    return {canvas,
            {{KaifuShowPart::background, {{0, 0, 286, 22}}},
             {KaifuShowPart::icon, {{6, 4, 13.5, 13.5}}},
             {KaifuShowPart::title, {{19.5, 3, 58, 15}, kText}},
             {KaifuShowPart::line, {{77.5, 2, 1, 17}}},
             {KaifuShowPart::name, {{78.5, 3, 80, 15}, kText}},
             {KaifuShowPart::time, {{158.5, 3, 114, 15}, kText}}},
            kit::Fonts::scaled,
            KXMVKaifuShowView::magnification(kit::isLandscape(canvas))};
}

// The rows are the same on both canvases, and magnified as their summary is.
const kit::TwinLayout<KaifuShowPart> kKaifuShowLayout{layoutOn(kit::Canvas::landscape),
                                                      layoutOn(kit::Canvas::portrait)};

std::string textOrNothing(const os::Json& entry, std::string_view key) {
    const auto& value = os::field(entry, key);
    return value.is_null() ? "" : os::textOf(value);
}

}  // namespace

double KXMVKaifuShowView::magnification(bool landscape) {
    return landscape ? 1.3 : 1.15;
}

void KXMVKaifuShowView::didCreate() {
    View::didCreate();
    using kit::ImageFolder;
    bgImage_ = kit::image(*this, kKaifuShowLayout[KaifuShowPart::background],
                          kit::bundlePath(ImageFolder::mall, "kaifu_bg"));
    iconImage_ = kit::image(*this, kKaifuShowLayout[KaifuShowPart::icon]);
    titleLabel_ = kit::label(*this, kKaifuShowLayout[KaifuShowPart::title]);
    lineImage_ = kit::image(*this, kKaifuShowLayout[KaifuShowPart::line],
                            kit::bundlePath(ImageFolder::mall, "kaifu_line"));
    nameLabel_ = kit::label(*this, kKaifuShowLayout[KaifuShowPart::name]);
    timeLabel_ = kit::label(*this, kKaifuShowLayout[KaifuShowPart::time]);
}

void KXMVKaifuShowView::binData(const os::Json& entry) {
    switch (os::integerOf(os::field(entry, "openStatus"))) {
        case kLatest:
            titleLabel_->setText("最新开服");
            iconImage_->setImageNamed(kit::bundlePath(kit::ImageFolder::mall, "kaifu_icon_blue"));
            break;
        case kOpeningSoon:
            titleLabel_->setText("即将开服");
            iconImage_->setImageNamed(kit::bundlePath(kit::ImageFolder::mall, "kaifu_icon_green"));
            break;
        default:
            titleLabel_->setText("");
            iconImage_->setImage(nullptr);
    }
    nameLabel_->setText(textOrNothing(entry, "serviceName"));
    timeLabel_->setText(textOrNothing(entry, "openTime"));
}

}  // namespace kx
