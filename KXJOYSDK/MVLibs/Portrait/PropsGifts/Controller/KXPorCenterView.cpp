/*
 * Builds the portrait center on top of what its base creates: the menu strip, the background, the
 * page area and the close button, added in that order. Positions come from one layout table,
 * except the background's, which the concrete center supplies. The menu is made on first request,
 * and its selections go to the center's `menuSelected`.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorCenterView.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXDiscountWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftsWindow.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PorCenterPart { menu, pages, close, version };

const kit::Layout<PorCenterPart> kPorCenterLayout(
    kit::Canvas::portrait,
    {{PorCenterPart::menu, {{22, 42, 325, 36}}},
     {PorCenterPart::pages, {{0, 77, 375, 525}}},
     // y below the background's bottom
     {PorCenterPart::close,
      {{-5, 14, 55, 42}, {.backgroundImage = "KXJOYSDK.bundle/portrait/main_close_gift"}}},
     // x from the right, y from the bottom
     {PorCenterPart::version, {{70, 15, 60, 15}}}});

}  // namespace

template <class Core>
void KXPorCenterView<Core>::didCreate() {
    KXTwin<Core, KXPortraitTwin>::didCreate();
    const auto& menu = propsMenuView().view();
    menu->setFrame(kPorCenterLayout[PorCenterPart::menu].frame);
    this->addSubview(menu);
    // The subclass gives this place in design units, so the frame is scaled here by the portrait
    // factor before the image is made.
    const auto background = backgroundPlace();
    this->backBgView_ = kit::image(*this, {background.frame.scaled(kit::scaleOf(kit::Canvas::portrait)),
                                           background.style, kit::scaleOf(kit::Canvas::portrait)});
    this->backBgView_->setUserInteractionEnabled(true);
    const auto& pages = dataVC().view();
    pages->setFrame(kPorCenterLayout[PorCenterPart::pages].frame);
    this->addSubview(pages);
    auto close = kPorCenterLayout[PorCenterPart::close];
    // The table's y is a distance below the background, so the background must be placed first. In
    // the gift center it ends at 77 + 520 = 597 design units, which puts the button's top at 597 +
    // 14 = 611.
    close.frame.y += this->backBgView_->frame().maxY();
    closeButton_ = kit::button(*this, close);
    closeButton_->addAction(weakAction(this, &KXPorCenterView::closeClick));
}

template <class Core>
KXPorGiftsMenuView& KXPorCenterView<Core>::propsMenuView() {
    // Whichever caller comes first builds the menu; later ones get the same view, with its
    // callback already set.
    if (!propsMenuView_) {
        propsMenuView_ = KXPorGiftsMenuView::withStrip();
        propsMenuView_->setCellMenuSelectedBlock(weakAction(this, &KXPorCenterView::menuSelected));
    }
    return *propsMenuView_;
}

// `dataVC()` casts the host to this class without a check, so the type made here and that cast
// must change together.
template <class Core>
std::shared_ptr<KXGiftPageHost> KXPorCenterView<Core>::makeHost() {
    return make<KXPorContentViewController>();
}

template <class Core>
void KXPorCenterView<Core>::placeVersion(Label& label) const {
    const auto place = kPorCenterLayout[PorCenterPart::version].frame;
    // With x 70 and width 60 the label ends 10 units before the right edge; with y and height both
    // 15 it ends at the bottom edge.
    label.setFrame({this->width() - place.x, this->height() - place.y, place.width, place.height});
    label.setTextAlignment(TextAlignment::Right);
}

// The member definitions are in this source file, so each `Core` in use needs its line here, or
// its methods would not link.
template class KXPorCenterView<KXGiftsWindow>;
template class KXPorCenterView<KXDiscountWindow>;

}  // namespace kx
