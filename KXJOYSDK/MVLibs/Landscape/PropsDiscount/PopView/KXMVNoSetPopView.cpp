/*
 * Puts up a notice made of one picture and a close button, with both frames and the final position
 * read from a single pair of layouts. Showing takes two steps: the base class presents the panel
 * on the game's own window, then the frame is replaced by the canvas position.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVNoSetPopView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

enum class NoSetPart { panel, closeBtn, place };

// Centred across a 667- or 375-unit canvas, not the window, and above the middle.
const kit::TwinLayout<NoSetPart> kNoSetLayout{
    kit::Layout<NoSetPart>(kit::Canvas::landscape, {{NoSetPart::panel, {{0, 0, 355, 180}}},
                                                    {NoSetPart::closeBtn, {{315, 15, 36, 36}}},
                                                    {NoSetPart::place, {{333 - 177, 90, 355, 180}}}}),
    kit::Layout<NoSetPart>(kit::Canvas::portrait, {{NoSetPart::panel, {{0, 0, 355, 180}}},
                                                   {NoSetPart::closeBtn, {{315, 15, 36, 36}}},
                                                   {NoSetPart::place, {{375 * 0.5 - 177, 200, 355, 180}}}}),
};

}  // namespace

void KXMVNoSetPopView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kNoSetLayout[NoSetPart::panel], kit::bundlePath(kit::ImageFolder::portrait, "bg_noset"));
    addCloseButton(*this, kNoSetLayout[NoSetPart::closeBtn].frame, closeImage());
}

void KXMVNoSetPopView::show() {
    present(kNoSetLayout.of(kit::Canvas::current).at(NoSetPart::panel).frame.size(), Color::clear(),
            Application::shared().delegateWindow());
    // Comes after present, so that this position is the one that stays. In landscape x is 333 -
    // 177 = 156 and the panel ends at 511 of 667; in portrait it runs from 10.5 to 365.5 of 375.
    setFrame(kNoSetLayout[NoSetPart::place].frame);
}

}  // namespace kx
