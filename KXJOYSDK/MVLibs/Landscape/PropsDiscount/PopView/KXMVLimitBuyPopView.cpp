/*
 * Builds the level offer's pop-up: background, title and caption pictures, a scrolling row for the
 * items and a button that leads on. didCreate() has to run before binData(), which fills the
 * scroll view made here, and show() presents the result centred. The button and dissmiss() take
 * the same entries out of the queue; the first hands on the pop block, the second the close block.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitBuyPopView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class LimitBuyPart { panel, backBg, closeBtn, titleBg, contentBg, scrollView, toLimitBuyView };

// The panel entry makes no view; it only gives show() its size. The row starts below the caption
// picture, which ends at 58 + 54 = 112 in landscape, with the row at 122, and at 60 + 54 = 114 in
// portrait, with the row at 144.
const kit::TwinLayout<LimitBuyPart> kLimitBuyLayout{
    kit::Layout<LimitBuyPart>(kit::Canvas::landscape, {{LimitBuyPart::panel, {{0, 0, 550, 248}}},
                                                       {LimitBuyPart::backBg, {{0, 26, 550, 221}}},
                                                       {LimitBuyPart::closeBtn, {{510, 20, 36, 36}}},
                                                       {LimitBuyPart::titleBg, {{327, 0, 175, 48}}},
                                                       {LimitBuyPart::contentBg, {{98, 58, 354, 54}}},
                                                       {LimitBuyPart::scrollView, {{98, 122, 354, 65}}},
                                                       {LimitBuyPart::toLimitBuyView, {{284, 194, 75, 26}}}}),
    kit::Layout<LimitBuyPart>(kit::Canvas::portrait, {{LimitBuyPart::panel, {{0, 0, 375, 300}}},
                                                      {LimitBuyPart::backBg, {{0, 26, 375, 274}}},
                                                      {LimitBuyPart::closeBtn, {{335, 20, 36, 36}}},
                                                      {LimitBuyPart::titleBg, {{160, 0, 175, 48}}},
                                                      {LimitBuyPart::contentBg, {{60, 60, 280, 54}}},
                                                      {LimitBuyPart::scrollView, {{60, 144, 280, 65}}},
                                                      {LimitBuyPart::toLimitBuyView, {{150, 230, 75, 26}}}}),
};

// The panel images come from "gifts" in landscape and from "portrait" in portrait.
std::string panelImage(std::string_view name) {
    // The orientation is read at each call, and didCreate() is the only caller, so a pop-up keeps
    // the pictures of the orientation it was made in. Every name passed here needs a picture in
    // both folders.
    return kit::bundlePath(kit::isLandscape(kit::Canvas::current) ? kit::ImageFolder::gifts
                                                                  : kit::ImageFolder::portrait,
                           name);
}

}  // namespace

void KXMVLimitBuyPopView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kLimitBuyLayout[LimitBuyPart::backBg], panelImage("pop_limitbuy_bg"));
    addQueuedCloseButton(kLimitBuyLayout[LimitBuyPart::closeBtn]);
    kit::image(*this, kLimitBuyLayout[LimitBuyPart::titleBg], panelImage("pop_limitbuytitle_bg"));
    kit::image(*this, kLimitBuyLayout[LimitBuyPart::contentBg], panelImage("pop_limitconten_bg"));
    // The entry is kept because its scale is needed as well: the frame is used as it comes, while
    // the content size below is given in design units and has to be multiplied.
    const auto row = kLimitBuyLayout[LimitBuyPart::scrollView];
    scrollView_ = add<ScrollView>(row.frame);
    // Until bound: the landscape row is wider than its view, the portrait one is not.
    const double s = row.scale;
    // In landscape 445 units of content in a view 354 wide leave 91 to scroll; in portrait both
    // are 280. The height equals the view's 65, so nothing scrolls vertically.
    scrollView_->setContentSize(kit::isLandscape(kit::Canvas::current) ? os::Size{445 * s, 65 * s}
                                                                       : os::Size{280 * s, 65 * s});
    toLimitBuyView_ = addGoButton(kLimitBuyLayout[LimitBuyPart::toLimitBuyView], "前往", 14,
                                  weakAction(this, &KXMVLimitBuyPopView::toLimitBuyViewClick));
}

void KXMVLimitBuyPopView::show() {
    showCentred(kLimitBuyLayout.at(LimitBuyPart::panel).frame.size());
}

}  // namespace kx
