#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVNoSetPopView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { panel, closeBtn, place };

// Centred across a 667- or 375-unit canvas, not the window, and above the middle.
const kit::TwinLayout<Part> kLayout{
    kit::Layout<Part>(kit::Canvas::landscape, {{Part::panel, {{0, 0, 355, 180}}},
                                               {Part::closeBtn, {{315, 15, 36, 36}}},
                                               {Part::place, {{333 - 177, 90, 355, 180}}}}),
    kit::Layout<Part>(kit::Canvas::portrait, {{Part::panel, {{0, 0, 355, 180}}},
                                              {Part::closeBtn, {{315, 15, 36, 36}}},
                                              {Part::place, {{375 * 0.5 - 177, 200, 355, 180}}}}),
};

}  // namespace

void KXMVNoSetPopView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kLayout[Part::panel], kit::bundlePath(kit::ImageFolder::portrait, "bg_noset"));
    addCloseButton(*this, kLayout[Part::closeBtn].frame, closeImage());
}

void KXMVNoSetPopView::show() {
    present(kLayout.of(kit::Canvas::current).at(Part::panel).frame.size(), Color::clear(),
            Application::shared().delegateWindow());
    setFrame(kLayout[Part::place].frame);
}

}  // namespace kx
