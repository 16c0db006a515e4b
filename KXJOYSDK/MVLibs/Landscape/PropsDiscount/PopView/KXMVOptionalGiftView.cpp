/*
 * Lays gifts out as a grid of tiles in a scroll view inside the panel image and hands the tapped
 * one to the choose block. setGiftArray rebuilds the grid, and show presents whatever it last
 * built. The close control and a tile's tap both pass through beginClosing, so the first one wins,
 * and both take the views away at once instead of in a later turn of the main queue.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVOptionalGiftView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

enum class OptionalPart { panel, scrollView };

const kit::TwinLayout<OptionalPart> kOptionalLayout{
    kit::Layout<OptionalPart>(kit::Canvas::landscape, {{OptionalPart::panel, {{0, 0, 320, 230}}},
                                                       {OptionalPart::scrollView, {{43, 40, 260, 150}}}}),
    kit::Layout<OptionalPart>(kit::Canvas::portrait, {{OptionalPart::panel, {{0, 0, 320, 230}}},
                                                      {OptionalPart::scrollView, {{43, 40, 260, 145}}}}),
};

constexpr os::Size kContent{260, 145};
/// Tiles, three to a row, 93 apart across and 75 down.
constexpr os::Rect kTile{0, 0, 50, 65};
constexpr double kColumnStep = 93, kRowStep = 75;
constexpr int kColumns = 3;
/// The close button: from the panel's right edge and above its top edge.
constexpr double kCloseFromRight = 40, kCloseAbove = 10, kCloseSize = 36;

}  // namespace

void KXMVOptionalGiftView::didCreate() {
    KXMVPropsPopView::didCreate();
    giftView_ = kit::image(*this, kOptionalLayout[OptionalPart::panel],
                           kit::bundlePath(kit::ImageFolder::gifts, "time_gift_selectbg"));
    // The scroll view and its tiles lie inside this image, so it has to take touches for them to
    // be tapped.
    giftView_->setUserInteractionEnabled(true);
    scrollView_ = giftView_->add<ScrollView>(kOptionalLayout[OptionalPart::scrollView].frame);
    scrollView_->setContentSize({kContent.width * kOptionalLayout[OptionalPart::scrollView].scale,
                                 kContent.height * kOptionalLayout[OptionalPart::scrollView].scale});
}

void KXMVOptionalGiftView::setGiftArray(std::shared_ptr<std::vector<Optional_Gift>> gifts) {
    // A null list becomes an empty one, so giftArray_ can be dereferenced from here on.
    giftArray_ = gifts ? std::move(gifts) : std::make_shared<std::vector<Optional_Gift>>();
    scrollView_->removeAllSubviews();
    const bool landscape = kit::isLandscape(kit::Canvas::current);
    const double s = kit::scaleOf(kit::Canvas::current);
    int index = 0;
    for (auto& gift : *giftArray_) {
        auto tile = make<KXMVFixButton>();
        // Set before the tile is bound, so that the gift ClickFixView passes on carries the state
        // as well.
        gift.state = 2;
        tile->setModel(gift);
        if (!landscape) tile->bindModel(gift);
        // The integer division has to come before the multiplication to give whole rows: index 4
        // is column 1, row 1, at 93 across and 75 down, before scaling.
        tile->setFrame(os::Rect{index % kColumns * kColumnStep, index / kColumns * kRowStep, kTile.width, kTile.height}
                           .scaled(s));
        // The tile owns this action, so it is captured weakly; a strong capture would make the
        // tile keep itself alive. The lock then holds it for the length of the call, even if the
        // choose block rebuilds the grid.
        tile->addAction(weakAction(this, [this, chosen = weak(tile.get())] {
            if (const auto strong = chosen.lock()) ClickFixView(*strong);
        }));
        scrollView_->addSubview(std::move(tile));
        ++index;
    }
    // As many rows as whole threes, and one more, at a height per row that is not the tiles' own.
    const double rowHeight = landscape ? 93 : 72;
    // Six gifts give 6 / 3 + 1 = 3 rows, one more than they fill, and an empty list still gives 1.
    const auto rows = static_cast<double>(giftArray_->size() / kColumns + 1);
    scrollView_->setContentSize({kContent.width * s, rows * rowHeight * s});
}

void KXMVOptionalGiftView::show() {
    present(kOptionalLayout.of(kit::Canvas::current).at(OptionalPart::panel).frame.size(), Color::black(0.5));
    const double s = kit::scaleOf(kit::Canvas::current);
    // Placed from right() and y(), so it must follow present, which gives the panel its position.
    // At scale 1, a right edge at 500 puts the button from 460 to 496.
    addCloseButton(*Application::shared().keyWindow(),
                   {right() - kCloseFromRight * s, y() - kCloseAbove * s, kCloseSize * s, kCloseSize * s},
                   closeImage());
}

void KXMVOptionalGiftView::dissmiss() {
    if (beginClosing()) removeViews();
}

// A second tap in the same showing stops at beginClosing, so the block runs at most once. The
// views go before it runs, which lets it put up another pop-up without this one in the way.
void KXMVOptionalGiftView::ClickFixView(const KXMVFixButton& tile) {
    if (!beginClosing()) return;
    const Optional_Gift chosen = tile.model();
    removeViews();
    if (chooseBlock_) chooseBlock_(chosen);
}

}  // namespace kx
