/*
 * Shows one picture with a button on it, in one of two variants chosen by the stored image type.
 * didCreate() only makes the empty picture view and the button inside it; each show() loads the
 * images again and then derives both frames from the picture's shape and the orientation, so
 * images and frames always change together.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLuckyGiftView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNGeneral.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

// The portrait canvas's shape: a tall picture keeps it in landscape too.
constexpr double kTallShape = 667.0 / 375.0;

// An empty path stands for "no such image" and gives null, which the callers below have to expect.
ImagePtr imageAt(const std::string& path) {
    return path.empty() ? nullptr : Image::named(path);
}

// The button's frame is relative to the picture, its parent view, and not to the pop-up.
struct Frames {
    os::Rect picture, button;
};

// A picture without an image counts as wide.
Frames framesFor(const ImagePtr& picture) {
    const os::Size size = picture ? picture->size() : os::Size{};
    // A square picture counts as wide.
    const bool tall = size.height > size.width;
    const bool landscape = kit::isLandscape(kit::Canvas::current);
    const double sl = kit::scaleOf(kit::Canvas::landscape), sp = kit::scaleOf(kit::Canvas::portrait);
    if (tall && !landscape) return {os::Rect{0, 0, 330, 540}.scaled(sp), os::Rect{110, 480, 110, 45}.scaled(sp)};
    if (tall) {
        // The height is fixed and the width follows from the shape: at scale 1, 330 / (667 / 375)
        // is about 185.5. The picture then starts at (575 - 185.5) / 2, about 194.7, and the
        // button, centred on it, at about 37.8.
        const double width = 330 * sl / kTallShape;
        return {{(575 * sl - width) / 2, 0, width, 330 * sl}, {(width - 110 * sl) / 2, 280 * sl, 110 * sl, 45 * sl}};
    }
    const os::Rect button = os::Rect{232, 260, 110, 45}.scaled(sl);
    if (landscape) return {os::Rect{0, 0, 575, 310}.scaled(sl), button};
    return {{(310 * sp - 575 * sl) / 2, (575 * sp - 310 * sl) / 2, 575 * sl, 310 * sl}, button};
}

}  // namespace

void KXMVLuckyGiftView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg({}, {});
    getBtn_ = backBg()->add<Button>();
    getBtn_->addAction(weakAction(this, &KXMVLuckyGiftView::luckyGiftBtnClick));
}

void KXMVLuckyGiftView::show(std::string imageType) {
    // The type is stored before the other show() reads it, and it stays for later calls without an
    // argument.
    imageType_ = std::move(imageType);
    show();
}

void KXMVLuckyGiftView::show() {
    const bool landscape = kit::isLandscape(kit::Canvas::current);
    present(landscape ? os::Size{575, 310} : os::Size{330, 540}, Color::clear(), Application::shared().keyWindow());

    ImagePtr picture, button;
    // With no type stored yet the comparison is false, so the lucky gift is the default.
    if (imageType_ == kActiveImg) {
        // Only a downloaded activity image exists; without one the pop-up stays empty.
        picture = imageAt(getLocalUpdateImageStr("img_active_luck"));
        button = imageAt(getLocalUpdateImageStr("img_active_btn"));
    } else {
        picture = imageAt(drn_getUpdateImageStr("KXJOYSDK.bundle/luck/img_luck"));
        button = imageAt(drn_getUpdateImageStr("KXJOYSDK.bundle/luck/img_btn"));
        // Only the button falls back to a bundled image; a missing picture stays missing.
        if (!button || button->empty()) button = Image::named("KXJOYSDK.bundle/luck/btn_luck");
    }
    backBg()->setImage(picture);
    getBtn_->setBackgroundImage(button);
    const auto frames = framesFor(picture && !picture->empty() ? picture : nullptr);
    backBg()->setFrame(frames.picture);
    getBtn_->setFrame(frames.button);
}

}  // namespace kx
