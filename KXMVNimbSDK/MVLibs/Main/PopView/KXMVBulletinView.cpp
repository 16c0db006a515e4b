#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVBulletinView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { panel, close, title, content };

constexpr kit::Style kTitle{.fontSize = 20,
                            .bold = true,
                            .textColor = Color::white(),
                            .alignment = TextAlignment::Center,
                            .lines = 0};

const kit::TwinLayout<Part> kLayout{
    kit::Layout<Part>(kit::Canvas::landscape,
                      {{Part::panel, {{0, 0, 400, 320}}},
                       {Part::close, {{125, 260, 150, 35}}},
                       {Part::title, {{0, 5, 400, 25}, kTitle}},
                       {Part::content, {{20, 40, 360, 215}}}},
                      kit::Fonts::points),
    kit::Layout<Part>(kit::Canvas::portrait,
                      {{Part::panel, {{0, 0, 360, 360}}},
                       {Part::close, {{105, 300, 150, 35}}},
                       {Part::title, {{0, 5, 360, 25}, kTitle}},
                       {Part::content, {{20, 42, 320, 255}}}},
                      kit::Fonts::points),
};

}  // namespace

void KXMVBulletinView::didCreate() {
    KXMVDialogView::didCreate();
    backBg_ = kit::image(*this, kLayout[Part::panel], kit::bundlePath(kit::ImageFolder::portrait, "bg_init"));
    backBg_->setUserInteractionEnabled(true);
    addCloseButton(*this, kLayout[Part::close].frame, kit::bundlePath(kit::ImageFolder::portrait, "bg_sure"));
    titleLabel_ = kit::label(*this, kLayout[Part::title]);
}

os::Rect KXMVBulletinView::contentFrame() {
    return kLayout[Part::content].frame;
}

void KXMVBulletinView::show() {
    present(kLayout.at(Part::panel).frame.size());
}

}  // namespace kx
