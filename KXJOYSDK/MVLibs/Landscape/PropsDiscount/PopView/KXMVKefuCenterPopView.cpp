/*
 * Builds a pop-up that offers a row of gift items and a button to claim them. didCreate() makes
 * the fixed views and leaves the row empty; binData() turns the pushed JSON into items and fills
 * the row; show() presents the panel centred. The claim button and dissmiss() clear the same queue
 * entries and differ only in the block they hand on.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVKefuCenterPopView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"

namespace kx {

using namespace os::ui;

namespace {

enum class KefuCenterPart { panel, backBg, closeBtn, titleBg, goBtn, content };

// The panel entry makes no view; it only gives show() its size. The close button ends flush with
// the panel's right edge in both forms: 514 + 36 = 550 and 339 + 36 = 375.
const kit::TwinLayout<KefuCenterPart> kKefuCenterLayout{
    kit::Layout<KefuCenterPart>(kit::Canvas::landscape, {{KefuCenterPart::panel, {{0, 0, 550, 248}}},
                                                         {KefuCenterPart::backBg, {{0, 26, 550, 221}}},
                                                         {KefuCenterPart::closeBtn, {{514, 20, 36, 36}}},
                                                         {KefuCenterPart::titleBg, {{332, 10, 172, 46}}},
                                                         {KefuCenterPart::goBtn, {{233, 203, 90, 31}}},
                                                         {KefuCenterPart::content, {{162, 81, 245, 22}}}}),
    kit::Layout<KefuCenterPart>(kit::Canvas::portrait, {{KefuCenterPart::panel, {{0, 0, 375, 300}}},
                                                        {KefuCenterPart::backBg, {{0, 26, 375, 274}}},
                                                        {KefuCenterPart::closeBtn, {{339, 10, 36, 36}}},
                                                        {KefuCenterPart::titleBg, {{160, 10, 172, 46}}},
                                                        {KefuCenterPart::goBtn, {{153, 237, 90, 31}}},
                                                        {KefuCenterPart::content, {{75, 81, 245, 22}}}}),
};

}  // namespace

void KXMVKefuCenterPopView::didCreate() {
    KXMVPropsPopView::didCreate();
    const bool landscape = kit::isLandscape(kit::Canvas::current);
    // Only the background has a picture of its own for portrait; the title and the content strip
    // use the "gifts" images in both orientations.
    addBackBg(kKefuCenterLayout[KefuCenterPart::backBg],
              landscape ? kit::bundlePath(kit::ImageFolder::gifts, "pop_question_bg")
                        : kit::bundlePath(kit::ImageFolder::portrait, "pop_bg_kf_por"));
    addQueuedCloseButton(kKefuCenterLayout[KefuCenterPart::closeBtn]);
    kit::image(*this, kKefuCenterLayout[KefuCenterPart::titleBg],
               kit::bundlePath(kit::ImageFolder::gifts, "pop_kefutitle"));
    // It has no frame yet; binData() sets it.
    contentBg_ = add<ImageView>();
    contentBg_->setImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "pop_kefucontent_bg"));
    scrollView_ = add<ScrollView>();
    toKefuCenterView_ = addGoButton(kKefuCenterLayout[KefuCenterPart::goBtn], "免费领取", 16,
                                    weakAction(this, &KXMVKefuCenterPopView::toKefuCenterViewClick));
}

// Static and free of view state, so a caller can find out what a gift would show without making
// the pop-up.
std::vector<Items> KXMVKefuCenterPopView::itemsOf(const os::Json& giftItems) {
    const auto list = giftItems.is_string() ? KXMVDataFormat::arrayWithJsonString(giftItems) : giftItems;
    // This check covers both sources: JSON text that does not yield an array ends here just like a
    // pushed object, number or null.
    if (!list.is_array()) return {};
    return os::model::arrayFromJson<Items>(list);
}

void KXMVKefuCenterPopView::binData(const os::Json& giftItems) {
    // The strip is placed before the row is filled, since the row is laid out in relation to it.
    contentBg_->setFrame(kKefuCenterLayout[KefuCenterPart::content].frame);
    fillRowBelow(*contentBg_, *scrollView_, itemsOf(giftItems));
}

void KXMVKefuCenterPopView::show() {
    showCentred(kKefuCenterLayout.at(KefuCenterPart::panel).frame.size());
}

}  // namespace kx
