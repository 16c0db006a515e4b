/*
 * Builds the landscape mall panel on one background image, with the menu column, the page area and
 * the close button placed from one table in design units. It also supplies the hooks that
 * `KXMallWindow` calls: `makeMenu` and `makeHost` create the two controllers on first use,
 * `panelFrame` and `placeVersion` place the panel and its label, and `bindLook` sets the
 * background just before a page is bound.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMallView.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PropsMallPart { decoration, menu, pages, close, version };

const kit::Layout<PropsMallPart> kPropsMallLayout(
    kit::Canvas::landscape,
    {{PropsMallPart::decoration,
      {{48, 215, 190, 160}, {.backgroundImage = "KXJOYSDK.bundle/mall/image_sash"}}},
     {PropsMallPart::menu, {{28, 66, 75, 260}}},
     {PropsMallPart::pages, {{105, 0, 562, 375}}},
     {PropsMallPart::close, {{539, 30, 60, 60}, {.backgroundImage = "KXJOYSDK.bundle/mall/main_close"}}},
     // x from the left, y from the bottom
     {PropsMallPart::version, {{10, 15, 60, 15}}}});

}  // namespace

void KXMVPropsMallView::didCreate() {
    KXTwin::didCreate();
    backBgView_ = kit::image(*this, {bounds(), {}}, image("bgcon_supermall"));
    // The menu, the pages and the close button are children of this image view, so it has to
    // accept touches for them to get any.
    backBgView_->setUserInteractionEnabled(true);
    kit::image(*backBgView_, kPropsMallLayout[PropsMallPart::decoration]);
    const auto& table = menu().view();
    table->setFrame(kPropsMallLayout[PropsMallPart::menu].frame);
    backBgView_->addSubview(table);
    const auto& pages = rightDataVC().view();
    pages->setFrame(kPropsMallLayout[PropsMallPart::pages].frame);
    backBgView_->addSubview(pages);
    // Added after the pages because it lies over them: its x range of 539 to 599 falls inside
    // theirs of 105 to 667.
    closeButton_ = kit::button(*backBgView_, kPropsMallLayout[PropsMallPart::close]);
    closeButton_->addAction(weakAction(this, &KXMVPropsMallView::closeClick));
}

os::Rect KXMVPropsMallView::panelFrame(os::Size screen) const {
    return letterboxFrame(screen);
}

std::shared_ptr<KXMallMenu> KXMVPropsMallView::makeMenu() {
    return make<KXMVPropsMenuController>();
}

std::shared_ptr<KXPropsPageHost> KXMVPropsMallView::makeHost() {
    return make<KXPropsMallRightBaseController>();
}

void KXMVPropsMallView::bindLook(const std::string& menu, const MDict&) {
    backBgView_->setImage(kit::bundleImage(imageFolder(), menu == "14"   ? "bgcon_sponsovipr"
                                                          : menu == "15" ? "bgcon_bugturnable"
                                                                         : "bgcon_supermall"));
}

void KXMVPropsMallView::placeVersion(Label& label) const {
    const auto place = kPropsMallLayout[PropsMallPart::version].frame;
    // `y` and `height` are both 15 design units in the table, so the label's lower edge meets the
    // view's.
    label.setFrame({place.x, height() - place.y, place.width, place.height});
    label.setTextAlignment(TextAlignment::Left);
}

}  // namespace kx
