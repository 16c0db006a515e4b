#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "os/foundation/Text.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { background, pages, menu, close, version, subMenuRow };

const kit::Layout<Part> kLayout(
    kit::Canvas::landscape,
    {{Part::background, {{78, 8, 570, 367}, {.backgroundImage = "KXJOYSDK.bundle/gifts/bg_superdiscount"}}},
     {Part::pages, {{25, 0, 545, 367}}},
     {Part::menu, {{10, 80, 96, 295}}},
     {Part::close, {{587, 38, 60, 60}, {.backgroundImage = "KXJOYSDK.bundle/gifts/main_close"}}},
     // x from the left, y from the bottom
     {Part::version, {{10, 15, 60, 15}}},
     // x and width of the drop-down; the height of one row; y up from the open row's bottom
     {Part::subMenuRow, {{18, 5, 78, 30}}}});

bool isPrivilegeMenu(int64_t menu) {
    return menu >= 3 && menu <= 5;
}

}  // namespace

void KXMVPropsDiscountView::didCreate() {
    KXTwin::didCreate();
    backBgView_ = kit::image(*this, kLayout[Part::background]);
    backBgView_->setUserInteractionEnabled(true);
    const auto& pages = rightDataVC().view();
    pages->setFrame(kLayout[Part::pages].frame);
    backBgView_->addSubview(pages);
    const auto& menu = propsMenuVC().view();
    menu->setFrame(kLayout[Part::menu].frame);
    addSubview(menu);
    closeButton_ = kit::button(*this, kLayout[Part::close]);
    closeButton_->addAction(weakAction(this, &KXMVPropsDiscountView::closeClick));
}

KXMVGiftsMenuController& KXMVPropsDiscountView::propsMenuVC() {
    if (!propsMenuVC_) {
        propsMenuVC_ = make<KXMVGiftsMenuController>();
        propsMenuVC_->setCellMenuSelectedBlock(weakAction(this, &KXMVPropsDiscountView::menuSelected));
    }
    return *propsMenuVC_;
}

std::shared_ptr<KXGiftPageHost> KXMVPropsDiscountView::makeHost() {
    return make<KXMVRightBaseController>();
}

const std::shared_ptr<ImageView>& KXMVPropsDiscountView::bgImage() {
    if (!bgImage_) {
        bgImage_ = make<ImageView>();
        bgImage_->setUserInteractionEnabled(true);
    }
    return bgImage_;
}

KXMVMenuSubView& KXMVPropsDiscountView::subMenuView() {
    if (!subMenuView_) {
        subMenuView_ = make<KXMVMenuSubView>();
        subMenuView_->setUserInteractionEnabled(true);
        subMenuView_->setSelectBlock(weakAction(this, [this](int64_t row) { dropDownPicked(row); }));
    }
    return *subMenuView_;
}

void KXMVPropsDiscountView::placeVersion(Label& label) const {
    const auto place = kLayout[Part::version].frame;
    label.setFrame({place.x, height() - place.y, place.width, place.height});
    label.setTextAlignment(TextAlignment::Left);
}

void KXMVPropsDiscountView::removeSubMenu() {
    if (bgImage_) bgImage_->removeFromSuperview();
}

void KXMVPropsDiscountView::bindSubMenu(const KXMVMenuItem& item, const MDict& data, int64_t subIndex) {
    const auto menu = os::text::integerValue(item.menu_id);
    std::size_t count = 0;
    // The rows of every bind: a reload after a claim or a payment brings the levels' locks as they are now.
    if (isPrivilegeMenu(menu)) {
        const auto info = KXPropsPageCell::pageModel<KXMVPropsModel>(data, item.menu_id).menu_info;
        count = info.list.size();
        if (count > 0) subMenuView().setMenuInfoModel(info, item, subIndex);
    } else if (item.menu_id == kSeasonPass) {
        const auto pass = KXPropsPageCell::pageModel<KXMVWarOrderModel>(data, item.menu_id);
        count = pass.editionNumberList.size();
        if (count > 0) subMenuView().setWarOrderModel(pass, item, subIndex);
    }
    // Without levels or editions there is nothing to pick: no drop-down with the rows of another bind.
    if (count == 0) {
        removeSubMenu();
        setLastindex(0);
        return;
    }
    setSubMenuViewWithItem(item, count);
}

void KXMVPropsDiscountView::setSubMenuViewWithItem(const KXMVMenuItem& item, std::size_t count) {
    if (item.isExpand) {
        const auto row = kLayout[Part::subMenuRow].frame;
        const auto& background = bgImage();
        background->setHidden(false);
        const double y = item.touchRect.maxY() - row.y;
        const double rows = row.height * static_cast<double>(count);
        const double room = std::max(0.0, height() - y);
        background->setFrame({row.x, y, row.width, std::min(rows, room)});
        auto& dropDown = subMenuView();
        dropDown.setFrame({0, 0, background->width(), background->height()});
        addSubview(background);
        background->addSubview(shared(&dropDown));
        const auto menu = os::text::integerValue(item.menu_id);
        background->setImage(kit::bundleImage(imageFolder(), menu == 3 ? "bg_expand" : "bg_dis_expand"));
    } else if (lastMenu() && lastMenu()->menu_id == item.menu_id) {
        if (bgImage_) bgImage_->setHidden(true);
    } else {
        removeSubMenu();
    }
}

}  // namespace kx
