#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVBulletinView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class BulletinPart { panel, close, title, content };

constexpr kit::Style kTitle{.fontSize = 20,
                            .bold = true,
                            .textColor = Color::white(),
                            .alignment = TextAlignment::Center,
                            .lines = 0};

const kit::TwinLayout<BulletinPart> kBulletinLayout{
    kit::Layout<BulletinPart>(kit::Canvas::landscape,
                              {{BulletinPart::panel, {{0, 0, 400, 320}}},
                               {BulletinPart::close, {{125, 260, 150, 35}}},
                               {BulletinPart::title, {{0, 5, 400, 25}, kTitle}},
                               {BulletinPart::content, {{20, 40, 360, 215}}}},
                              kit::Fonts::points),
    kit::Layout<BulletinPart>(kit::Canvas::portrait,
                              {{BulletinPart::panel, {{0, 0, 360, 360}}},
                               {BulletinPart::close, {{105, 300, 150, 35}}},
                               {BulletinPart::title, {{0, 5, 360, 25}, kTitle}},
                               {BulletinPart::content, {{20, 42, 320, 255}}}},
                              kit::Fonts::points),
};

}  // namespace

void KXMVBulletinView::didCreate() {
    KXMVDialogView::didCreate();
    backBg_ = kit::image(*this, kBulletinLayout[BulletinPart::panel],
                         kit::bundlePath(kit::ImageFolder::portrait, "bg_init"));
    backBg_->setUserInteractionEnabled(true);
    addCloseButton(*this, kBulletinLayout[BulletinPart::close].frame,
                   kit::bundlePath(kit::ImageFolder::portrait, "bg_sure"));
    titleLabel_ = kit::label(*this, kBulletinLayout[BulletinPart::title]);
}

os::Rect KXMVBulletinView::contentFrame() {
    return kBulletinLayout[BulletinPart::content].frame;
}

void KXMVBulletinView::show() {
    present(kBulletinLayout.at(BulletinPart::panel).frame.size());
}

}  // namespace kx
