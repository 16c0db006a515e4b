/*
 * Lays out the landscape gift and discount panels: the page sits inside the background picture,
 * while the menu column and the drop-down are children of the panel itself. A menu report goes to
 * the core's menuSelected, which requests the page; when the answer is bound, placeSubMenu
 * positions the drop-down from the entry's isExpand and touchRect. The gift core stores lastMenu
 * only after that, so here it still names the page bound before. The menu, the page host and the
 * drop-down are made on first use and then kept.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXLanCenterView.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXDiscountWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftsWindow.h"

namespace kx {

using namespace os::ui;

namespace {

enum class LanCenterPart { pages, version, subMenuRow };

const kit::Layout<LanCenterPart> kLanCenterLayout(kit::Canvas::landscape,
                                                  {{LanCenterPart::pages, {{25, 0, 545, 367}}},
                                                   // x from the left, y from the bottom
                                                   {LanCenterPart::version, {{10, 15, 60, 15}}},
                                                   // x and width of the drop-down; the height of one row; y
                                                   // up from the open row's bottom
                                                   {LanCenterPart::subMenuRow, {{18, 5, 78, 30}}}});

kit::Placed placed(const kit::Place& place) {
    const double s = kit::scaleOf(kit::Canvas::landscape);
    return {place.frame.scaled(s), place.style, s};
}

}  // namespace

template <class Core>
void KXLanCenterView<Core>::didCreate() {
    KXTwin<Core, KXLandscapeTwin>::didCreate();
    const auto at = places();
    this->backBgView_ = kit::image(*this, placed(at.background));
    this->backBgView_->setUserInteractionEnabled(true);
    const auto& pages = rightDataVC().view();
    pages->setFrame(kLanCenterLayout[LanCenterPart::pages].frame);
    // The page lives inside the picture, so the picture has to accept touches for the page to get
    // them.
    this->backBgView_->addSubview(pages);
    const auto& menu = propsMenuVC().view();
    menu->setFrame(placed(at.menu).frame);
    // Added to the panel, not to the picture: the menu measures touchRect in its superview, and
    // the drop-down is placed in the panel from that rectangle.
    this->addSubview(menu);
    closeButton_ = kit::button(*this, placed(at.close));
    closeButton_->addAction(weakAction(this, &KXLanCenterView::closeClick));
}

template <class Core>
KXMVGiftsMenuController& KXLanCenterView<Core>::propsMenuVC() {
    if (!propsMenuVC_) {
        propsMenuVC_ = make<KXMVGiftsMenuController>();
        propsMenuVC_->setCellMenuSelectedBlock(weakAction(this, &KXLanCenterView::menuSelected));
    }
    return *propsMenuVC_;
}

template <class Core>
std::shared_ptr<KXGiftPageHost> KXLanCenterView<Core>::makeHost() {
    // rightDataVC() casts the host to this type without a check, so another type here would break
    // it.
    return make<KXMVRightBaseController>();
}

template <class Core>
const std::shared_ptr<ImageView>& KXLanCenterView<Core>::bgImage() {
    if (!bgImage_) {
        bgImage_ = make<ImageView>();
        bgImage_->setUserInteractionEnabled(true);
    }
    return bgImage_;
}

template <class Core>
KXMVMenuSubView& KXLanCenterView<Core>::subMenuView() {
    if (!subMenuView_) {
        subMenuView_ = make<KXMVMenuSubView>();
        subMenuView_->setUserInteractionEnabled(true);
        subMenuView_->setSelectBlock(weakAction(this, [this](int64_t row) { subMenuPicked(row); }));
    }
    return *subMenuView_;
}

template <class Core>
void KXLanCenterView<Core>::placeVersion(Label& label) const {
    const auto place = kLanCenterLayout[LanCenterPart::version].frame;
    // The top is measured up from the panel's bottom, so the panel needs its final frame first;
    // showWithIndex sets it just before.
    label.setFrame({place.x, this->height() - place.y, place.width, place.height});
    label.setTextAlignment(TextAlignment::Left);
}

template <class Core>
void KXLanCenterView<Core>::removeSubMenu() {
    // Tests the member instead of calling bgImage(), which would create a picture just to remove
    // it. The object stays for the next opening.
    if (bgImage_) bgImage_->removeFromSuperview();
}

template <class Core>
bool KXLanCenterView<Core>::placeSubMenu(const KXMVMenuItem& item, std::size_t rows, std::string_view picture) {
    if (item.isExpand) {
        const auto row = kLanCenterLayout[LanCenterPart::subMenuRow].frame;
        const auto& background = bgImage();
        background->setHidden(false);
        const double y = item.touchRect.maxY() - row.y;
        const double height = row.height * static_cast<double>(rows);
        const double room = std::max(0.0, this->height() - y);
        // Cut at the panel's bottom: with 55 left under y, three rows of 30 want 90 and get 55. A
        // start below the edge gives 0, not a negative height.
        background->setFrame({row.x, y, row.width, std::min(height, room)});
        auto& dropDown = subMenuView();
        dropDown.setFrame({0, 0, background->width(), background->height()});
        this->addSubview(background);
        background->addSubview(shared(&dropDown));
        background->setImage(kit::bundleImage(this->imageFolder(), picture));
        return true;
    }
    // The open entry was tapped shut: hiding is enough, and true tells the caller to keep the
    // remembered sub-page.
    if (this->lastMenu() && this->lastMenu()->menu_id == item.menu_id) {
        if (bgImage_) bgImage_->setHidden(true);
        return true;
    }
    removeSubMenu();
    return false;
}

// The member bodies are in this source file, so another core needs its own instantiation line here
// to link.
template class KXLanCenterView<KXGiftsWindow>;
template class KXLanCenterView<KXDiscountWindow>;

}  // namespace kx
