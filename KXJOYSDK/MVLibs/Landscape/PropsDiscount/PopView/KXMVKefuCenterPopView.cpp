#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVKefuCenterPopView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { panel, backBg, closeBtn, titleBg, goBtn, content };

const kit::TwinLayout<Part> kLayout{
    kit::Layout<Part>(kit::Canvas::landscape, {{Part::panel, {{0, 0, 550, 248}}},
                                               {Part::backBg, {{0, 26, 550, 221}}},
                                               {Part::closeBtn, {{514, 20, 36, 36}}},
                                               {Part::titleBg, {{332, 10, 172, 46}}},
                                               {Part::goBtn, {{233, 203, 90, 31}}},
                                               {Part::content, {{162, 81, 245, 22}}}}),
    kit::Layout<Part>(kit::Canvas::portrait, {{Part::panel, {{0, 0, 375, 300}}},
                                              {Part::backBg, {{0, 26, 375, 274}}},
                                              {Part::closeBtn, {{339, 10, 36, 36}}},
                                              {Part::titleBg, {{160, 10, 172, 46}}},
                                              {Part::goBtn, {{153, 237, 90, 31}}},
                                              {Part::content, {{75, 81, 245, 22}}}}),
};

}  // namespace

void KXMVKefuCenterPopView::didCreate() {
    KXMVPropsPopView::didCreate();
    const bool landscape = kit::isLandscape(kit::Canvas::current);
    addBackBg(kLayout[Part::backBg], landscape ? kit::bundlePath(kit::ImageFolder::gifts, "pop_question_bg")
                                               : kit::bundlePath(kit::ImageFolder::portrait, "pop_bg_kf_por"));
    addQueuedCloseButton(kLayout[Part::closeBtn]);
    kit::image(*this, kLayout[Part::titleBg], kit::bundlePath(kit::ImageFolder::gifts, "pop_kefutitle"));
    contentBg_ = add<ImageView>();
    contentBg_->setImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "pop_kefucontent_bg"));
    scrollView_ = add<ScrollView>();
    toKefuCenterView_ = addGoButton(kLayout[Part::goBtn], "免费领取", 16,
                                    weakAction(this, &KXMVKefuCenterPopView::toKefuCenterViewClick));
}

std::vector<Items> KXMVKefuCenterPopView::itemsOf(const os::Json& giftItems) {
    const auto list = giftItems.is_string() ? KXMVDataFormat::arrayWithJsonString(giftItems) : giftItems;
    if (!list.is_array()) return {};
    return os::model::arrayFromJson<Items>(list);
}

void KXMVKefuCenterPopView::binData(const os::Json& giftItems) {
    contentBg_->setFrame(kLayout[Part::content].frame);
    fillRowBelow(*contentBg_, *scrollView_, itemsOf(giftItems));
}

void KXMVKefuCenterPopView::show() {
    showCentred(kLayout.at(Part::panel).frame.size());
}

}  // namespace kx
