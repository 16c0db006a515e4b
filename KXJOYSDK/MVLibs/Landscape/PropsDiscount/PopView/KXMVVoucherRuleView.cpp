#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { panel, titleBg, closeBtn, content, sureBtn };

const kit::Layout<Part> kLayout(kit::Canvas::current,
                                {{Part::panel, {{0, 0, 360, 286}}},
                                 {Part::titleBg, {{150, 35, 58, 15}}},
                                 {Part::closeBtn, {{315, 20, 36, 36}}},
                                 {Part::content, {{36, 70, 292, 165}, [] {
                                      auto style = KXMVVoucherRuleView::kMessageStyle;
                                      style.backgroundColor = Color::clear();
                                      return style;
                                  }()}},
                                 {Part::sureBtn, {{140, 248, 84, 32}}}});

}  // namespace

void KXMVVoucherRuleView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kLayout[Part::panel], kit::bundlePath(kit::ImageFolder::portrait, "frame_bgprops"));
    titleBg_ = kit::image(*this, kLayout[Part::titleBg],
                          kit::bundlePath(kit::ImageFolder::portrait, "frame_bgprops_ruletitle"));
    addCloseButton(*this, kLayout[Part::closeBtn].frame, closeImage());
    content_ = kit::textView(*this, kLayout[Part::content]);
    sureBtn_ = addMainButton(*this, kLayout[Part::sureBtn], mainButtonTitle("确 定", 16, os::Point{0, 1}),
                             weakAction(this, &KXMVVoucherRuleView::dissmiss));
}

void KXMVVoucherRuleView::show() {
    present(kLayout.at(Part::panel).frame.size(), Color::black(0.3));
}

}  // namespace kx
