/*
 * Builds a pop-up that shows a page's rules over a dimmed cover. didCreate lays out the panel,
 * title image, close button, text view and main button from one table of design units, and show
 * presents the pop-up at the panel's size. The text is set separately, and needs the text view
 * that didCreate makes.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class VoucherRulePart { panel, titleBg, closeBtn, content, sureBtn };

const kit::Layout<VoucherRulePart> kVoucherRuleLayout(kit::Canvas::current,
                                                      {{VoucherRulePart::panel, {{0, 0, 360, 286}}},
                                                       {VoucherRulePart::titleBg, {{150, 35, 58, 15}}},
                                                       {VoucherRulePart::closeBtn, {{315, 20, 36, 36}}},
                                                       {VoucherRulePart::content,
                                                        {{36, 70, 292, 165},
                                                         [] {
                                                             // The style is copied first, so clearing the
                                                             // background here leaves the shared kMessageStyle as
                                                             // it is for other users.
                                                             auto style = KXMVVoucherRuleView::kMessageStyle;
                                                             style.backgroundColor = Color::clear();
                                                             return style;
                                                         }()}},
                                                       {VoucherRulePart::sureBtn, {{140, 248, 84, 32}}}});

}  // namespace

void KXMVVoucherRuleView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kVoucherRuleLayout[VoucherRulePart::panel],
              kit::bundlePath(kit::ImageFolder::portrait, "frame_bgprops"));
    titleBg_ = kit::image(*this, kVoucherRuleLayout[VoucherRulePart::titleBg],
                          kit::bundlePath(kit::ImageFolder::portrait, "frame_bgprops_ruletitle"));
    addCloseButton(*this, kVoucherRuleLayout[VoucherRulePart::closeBtn].frame, closeImage());
    content_ = kit::textView(*this, kVoucherRuleLayout[VoucherRulePart::content]);
    // The main button runs dissmiss, which closes with an empty block, so nothing further happens
    // after the pop-up has gone.
    sureBtn_ = addMainButton(*this, kVoucherRuleLayout[VoucherRulePart::sureBtn],
                             mainButtonTitle("确 定", 16, os::Point{0, 1}),
                             weakAction(this, &KXMVVoucherRuleView::dissmiss));
}

// The size comes from the panel's own entry in the table, so a change to the panel there also
// changes the size the pop-up is presented with.
void KXMVVoucherRuleView::show() {
    present(kVoucherRuleLayout.at(VoucherRulePart::panel).frame.size(), Color::black(0.3));
}

}  // namespace kx
