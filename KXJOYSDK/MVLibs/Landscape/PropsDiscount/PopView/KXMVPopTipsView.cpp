#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { panel, closeBtn, content, sureBtn };

const kit::Layout<Part> kLayout(kit::Canvas::current,
                                {{Part::panel, {{0, 0, 280, 180}}},
                                 {Part::closeBtn, {{246, 5, 36, 36}}},
                                 // A longer message is cut, not scrolled.
                                 {Part::content, {{26, 48, 232, 100}, KXMVPopTipsView::kMessageStyle}},
                                 {Part::sureBtn, {{105, 152, 75, 26}}}});

}  // namespace

void KXMVPopTipsView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kLayout[Part::panel], kit::bundlePath(kit::ImageFolder::portrait, "frame_bgprops"));
    content_ = kit::label(*this, kLayout[Part::content]);
    sureBtn_ = addMainButton(*this, kLayout[Part::sureBtn], mainButtonTitle("确 定", 16, os::Point{0, 1}),
                             weakAction(this, &KXMVPopTipsView::sureBtnClick));
    addCloseButton(*this, kLayout[Part::closeBtn].frame, closeImage());
}

void KXMVPopTipsView::show() {
    present(kLayout.at(Part::panel).frame.size(), Color::black(0.3));
}

}  // namespace kx
