#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitBuyPopView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { panel, backBg, closeBtn, titleBg, contentBg, scrollView, toLimitBuyView };

const kit::TwinLayout<Part> kLayout{
    kit::Layout<Part>(kit::Canvas::landscape, {{Part::panel, {{0, 0, 550, 248}}},
                                               {Part::backBg, {{0, 26, 550, 221}}},
                                               {Part::closeBtn, {{510, 20, 36, 36}}},
                                               {Part::titleBg, {{327, 0, 175, 48}}},
                                               {Part::contentBg, {{98, 58, 354, 54}}},
                                               {Part::scrollView, {{98, 122, 354, 65}}},
                                               {Part::toLimitBuyView, {{284, 194, 75, 26}}}}),
    kit::Layout<Part>(kit::Canvas::portrait, {{Part::panel, {{0, 0, 375, 300}}},
                                              {Part::backBg, {{0, 26, 375, 274}}},
                                              {Part::closeBtn, {{335, 20, 36, 36}}},
                                              {Part::titleBg, {{160, 0, 175, 48}}},
                                              {Part::contentBg, {{60, 60, 280, 54}}},
                                              {Part::scrollView, {{60, 144, 280, 65}}},
                                              {Part::toLimitBuyView, {{150, 230, 75, 26}}}}),
};

// The panel images come from "gifts" in landscape and from "portrait" in portrait.
std::string panelImage(std::string_view name) {
    return kit::bundlePath(kit::isLandscape(kit::Canvas::current) ? kit::ImageFolder::gifts
                                                                  : kit::ImageFolder::portrait,
                           name);
}

}  // namespace

void KXMVLimitBuyPopView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kLayout[Part::backBg], panelImage("pop_limitbuy_bg"));
    addQueuedCloseButton(kLayout[Part::closeBtn]);
    kit::image(*this, kLayout[Part::titleBg], panelImage("pop_limitbuytitle_bg"));
    kit::image(*this, kLayout[Part::contentBg], panelImage("pop_limitconten_bg"));
    const auto row = kLayout[Part::scrollView];
    scrollView_ = add<ScrollView>(row.frame);
    // Until bound: the landscape row is wider than its view, the portrait one is not.
    const double s = row.scale;
    scrollView_->setContentSize(kit::isLandscape(kit::Canvas::current) ? os::Size{445 * s, 65 * s}
                                                                       : os::Size{280 * s, 65 * s});
    toLimitBuyView_ = addGoButton(kLayout[Part::toLimitBuyView], "前往", 14,
                                  weakAction(this, &KXMVLimitBuyPopView::toLimitBuyViewClick));
}

void KXMVLimitBuyPopView::show() {
    showCentred(kLayout.at(Part::panel).frame.size());
}

}  // namespace kx
