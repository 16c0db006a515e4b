/*
 * Builds a message panel with two ways out, the close control and the confirm button, over a cover
 * dimmed to 0.3. Both end in closeRunning, each with its own block, so only the first one pressed
 * counts. The message goes straight into the label made in didCreate, so it can be set only once
 * the pop-up has been created.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PopTipsPart { panel, closeBtn, content, sureBtn };

const kit::Layout<PopTipsPart> kPopTipsLayout(kit::Canvas::current,
                                              {{PopTipsPart::panel, {{0, 0, 280, 180}}},
                                               {PopTipsPart::closeBtn, {{246, 5, 36, 36}}},
                                               // A longer message is cut, not scrolled.
                                               {PopTipsPart::content,
                                                {{26, 48, 232, 100}, KXMVPopTipsView::kMessageStyle}},
                                               {PopTipsPart::sureBtn, {{105, 152, 75, 26}}}});

}  // namespace

void KXMVPopTipsView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kPopTipsLayout[PopTipsPart::panel],
              kit::bundlePath(kit::ImageFolder::portrait, "frame_bgprops"));
    content_ = kit::label(*this, kPopTipsLayout[PopTipsPart::content]);
    // The button belongs to this pop-up, so its action holds the pop-up weakly; a strong hold
    // would be a cycle.
    sureBtn_ = addMainButton(*this, kPopTipsLayout[PopTipsPart::sureBtn],
                             mainButtonTitle("确 定", 16, os::Point{0, 1}),
                             weakAction(this, &KXMVPopTipsView::sureBtnClick));
    // The frame ends at 246 + 36 = 282, two units past the panel's right edge at 280.
    addCloseButton(*this, kPopTipsLayout[PopTipsPart::closeBtn].frame, closeImage());
}

void KXMVPopTipsView::show() {
    present(kPopTipsLayout.at(PopTipsPart::panel).frame.size(), Color::black(0.3));
}

}  // namespace kx
