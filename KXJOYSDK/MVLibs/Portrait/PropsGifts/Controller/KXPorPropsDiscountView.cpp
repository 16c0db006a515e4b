/*
 * Builds the portrait discount window on the kit's portrait canvas and wires its controls.
 * didCreate adds the menu strip, the background art, the pages and the close button in that order,
 * so later views lie over earlier ones where their frames meet. Menu taps go to menuSelected and
 * close taps to closeClick.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPropsDiscountView.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { menu, background, pages, close, version };

const kit::Layout<Part> kLayout(
    kit::Canvas::portrait,
    {{Part::menu, {{22, 42, 325, 36}}},
     {Part::background, {{5, 75, 365, 520}, {.backgroundImage = "KXJOYSDK.bundle/portrait/bg_supergifts_dis"}}},
     {Part::pages, {{0, 77, 375, 525}}},
     // y below the background's bottom
     {Part::close, {{-5, 14, 55, 42}, {.backgroundImage = "KXJOYSDK.bundle/portrait/main_close_gift"}}},
     // x from the right, y from the bottom
     {Part::version, {{70, 15, 60, 15}}}});

}  // namespace

void KXPorPropsDiscountView::didCreate() {
    KXTwin::didCreate();
    const auto& menu = propsMenuView().view();
    menu->setFrame(kLayout[Part::menu].frame);
    addSubview(menu);
    backBgView_ = kit::image(*this, kLayout[Part::background]);
    backBgView_->setUserInteractionEnabled(true);
    const auto& pages = dataVC().view();
    pages->setFrame(kLayout[Part::pages].frame);
    addSubview(pages);
    auto close = kLayout[Part::close];
    // The layout holds only the gap, so the placed background must exist first: 75 + 520 + 14 puts
    // the button's top at 609 canvas units.
    close.frame.y += backBgView_->frame().maxY();
    closeButton_ = kit::button(*this, close);
    closeButton_->addAction(weakAction(this, &KXPorPropsDiscountView::closeClick));
}

KXPorGiftsMenuView& KXPorPropsDiscountView::propsMenuView() {
    // Built on first use and kept, so its tap block is set once, before a caller can reach the
    // menu.
    if (!propsMenuView_) {
        propsMenuView_ = KXPorGiftsMenuView::withStrip();
        propsMenuView_->setCellMenuSelectedBlock(weakAction(this, &KXPorPropsDiscountView::menuSelected));
    }
    return *propsMenuView_;
}

std::shared_ptr<KXGiftPageHost> KXPorPropsDiscountView::makeHost() {
    return make<KXPorContentViewController>();
}

void KXPorPropsDiscountView::placeVersion(Label& label) const {
    const auto place = kLayout[Part::version].frame;
    // Starting 70 units from the right with a width of 60 leaves a 10-unit margin.
    label.setFrame({width() - place.x, height() - place.y, place.width, place.height});
    label.setTextAlignment(TextAlignment::Right);
}

}  // namespace kx
