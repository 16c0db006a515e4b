/*
 * Builds the reward notice from a fixed layout table and lays the claimed items out as a row of
 * tiles. The subviews are made in didCreate, so binData needs that to have run; it can be called
 * again, as it rebuilds the whole row. Confirming closes the pop-up and then runs the close block,
 * once per closing.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class CommonGiftPart { panel, closeBtn, contentBg, content, scrollView, sureBtn };

const kit::Layout<CommonGiftPart> kCommonGiftLayout(
    kit::Canvas::current,
    {{CommonGiftPart::panel, {{0, 0, 360, 286}}},
     {CommonGiftPart::closeBtn, {{315, 20, 36, 36}}},
     {CommonGiftPart::contentBg,
      {{40, 70, 280, 70}, {.backgroundColor = Color::rgb(250, 235, 211), .cornerRadius = 4}}},
     {CommonGiftPart::content,
      {{40, 70, 280, 70},
       [] {
           // Starts from the shared message style and changes only colour and alignment; the
           // lambda is called on the spot so that the result can sit inside the table.
           auto style = KXCommonGiftView::kMessageStyle;
           style.textColor = Color::rgb(127, 95, 69);
           style.alignment = TextAlignment::Center;
           return style;
       }()}},
     {CommonGiftPart::scrollView, {{30, 155, 300, 65}}},
     {CommonGiftPart::sureBtn, {{145, 248, 75, 26}}}});

/// The row's tiles: the first one's frame, and how far each next one lies to the right.
constexpr os::Rect kTile{0, 0, 56, 65};
// The step exceeds the tile width of 56 by 4, which is the gap between neighbours.
constexpr double kTileStep = 60;

}  // namespace

void KXCommonGiftView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kCommonGiftLayout[CommonGiftPart::panel],
              kit::bundlePath(kit::ImageFolder::portrait, "frame_propsbg"));
    contentBg_ = kit::box(*this, kCommonGiftLayout[CommonGiftPart::contentBg]);
    contentBg_->setClipsToBounds(true);
    // The text is a sibling of the box, not its child, and is added after it with the same frame,
    // so it lies over the box.
    content_ = kit::label(*this, kCommonGiftLayout[CommonGiftPart::content], kMessage);
    scrollView_ = add<ScrollView>(kCommonGiftLayout[CommonGiftPart::scrollView].frame);
    scrollView_->setContentSize(kCommonGiftLayout[CommonGiftPart::scrollView].frame.size());
    sureBtn_ = addMainButton(*this, kCommonGiftLayout[CommonGiftPart::sureBtn],
                             mainButtonTitle("确 定", 14, os::Point{0, 1}),
                             weakAction(this, &KXCommonGiftView::toLimitBuyViewClick));
    addPanelCloseButton(kCommonGiftLayout[CommonGiftPart::closeBtn]);
}

void KXCommonGiftView::binData(const std::vector<Items>& rows) {
    // Tiles of an earlier binding would otherwise stay under the new ones.
    scrollView_->removeAllSubviews();
    const double s = kit::scaleOf(kCommonGiftLayout.canvas());
    const auto count = static_cast<double>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto button = scrollView_->add<KXMVPropsButton>();
        // The third tile (i = 2) starts at 60 * 2 = 120 units and ends at 176, before scaling.
        button->setFrame(os::Rect{kTileStep * static_cast<double>(i), kTile.y, kTile.width, kTile.height}.scaled(s));
        button->setUserInteractionEnabled(false);
        button->setModel(rows[i]);
    }
    // Five tiles take 300 units, exactly the visible width, so scrolling starts with the sixth at
    // 360. No rows give a width of zero.
    scrollView_->setContentSize({kTileStep * count * s, kTile.height * s});
}

void KXCommonGiftView::show() {
    present(kCommonGiftLayout.at(CommonGiftPart::panel).frame.size(), Color::clear());
}

void KXCommonGiftView::toLimitBuyViewClick() {
    // A second tap while the pop-up is closing would run the close block again.
    if (isClosing()) return;
    dissmiss();
    // While the pop-up is still on the screen: the removal is only queued.
    if (closeBlock_) closeBlock_();
}

}  // namespace kx
