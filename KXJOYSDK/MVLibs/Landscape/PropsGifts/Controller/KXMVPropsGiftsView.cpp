#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "os/foundation/Text.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { background, pages, menu, close, version, subMenuRow };

const kit::Layout<Part> kLayout(
    kit::Canvas::landscape,
    {{Part::background, {{78, 8, 570, 367}, {.backgroundImage = "KXJOYSDK.bundle/gifts/bg_supergifts"}}},
     {Part::pages, {{25, 0, 545, 367}}},
     {Part::menu, {{5, 80, 101, 295}}},
     {Part::close, {{577, 28, 60, 60}, {.backgroundImage = "KXJOYSDK.bundle/gifts/main_close"}}},
     // x from the left, y from the bottom
     {Part::version, {{10, 15, 60, 15}}},
     // x and width of the drop-down; the height of one row; y up from the open row's bottom
     {Part::subMenuRow, {{18, 5, 78, 30}}}});

bool hasSubMenu(int64_t menu) {
    return menu == 3 || menu == 4 || menu == 5 || menu == 9;
}

}  // namespace

void KXMVPropsGiftsView::didCreate() {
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
    closeButton_->addAction(weakAction(this, &KXMVPropsGiftsView::closeClick));
}

KXMVGiftsMenuController& KXMVPropsGiftsView::propsMenuVC() {
    if (!propsMenuVC_) {
        propsMenuVC_ = make<KXMVGiftsMenuController>();
        propsMenuVC_->setCellMenuSelectedBlock(weakAction(this, &KXMVPropsGiftsView::menuSelected));
    }
    return *propsMenuVC_;
}

std::shared_ptr<KXGiftPageHost> KXMVPropsGiftsView::makeHost() {
    return make<KXMVRightBaseController>();
}

const std::shared_ptr<ImageView>& KXMVPropsGiftsView::bgImage() {
    if (!bgImage_) {
        bgImage_ = make<ImageView>();
        bgImage_->setUserInteractionEnabled(true);
    }
    return bgImage_;
}

KXMVMenuSubView& KXMVPropsGiftsView::subMenuView() {
    if (!subMenuView_) {
        subMenuView_ = make<KXMVMenuSubView>();
        subMenuView_->setUserInteractionEnabled(true);
        subMenuView_->setSelectBlock(weakAction(this, [this](int64_t row) { rebindFromCache(row); }));
    }
    return *subMenuView_;
}

void KXMVPropsGiftsView::placeVersion(Label& label) const {
    const auto place = kLayout[Part::version].frame;
    label.setFrame({place.x, height() - place.y, place.width, place.height});
    label.setTextAlignment(TextAlignment::Left);
}

void KXMVPropsGiftsView::removeSubMenu() {
    if (bgImage_) bgImage_->removeFromSuperview();
}

void KXMVPropsGiftsView::bindSubMenu(const KXMVMenuItem& item, const MDict& data, int64_t subIndex) {
    if (!hasSubMenu(os::text::integerValue(item.menu_id))) {
        removeSubMenu();
        setLastindex(0);
        return;
    }
    const auto info = KXPropsPageCell::pageModel<KXMVPropsModel>(data, item.menu_id).menu_info;
    // A menu without sub-pages this time takes away the drop-down of the one before.
    if (info.list.empty()) {
        removeSubMenu();
        setLastindex(0);
        return;
    }
    const bool same = lastMenu() && lastMenu()->menu_id == item.menu_id;
    // Menu 9's rows are the boot index's, which may have changed; a privilege menu keeps its own.
    if (!same || item.menu_id == "9") subMenuView().setMenuInfoModel(info, item, subIndex);
    setSubMenuViewWithItem(item, info);
}

void KXMVPropsGiftsView::setSubMenuViewWithItem(const KXMVMenuItem& item, const Menu_Info& info) {
    if (item.isExpand) {
        const auto row = kLayout[Part::subMenuRow].frame;
        const auto& background = bgImage();
        background->setHidden(false);
        const double y = item.touchRect.maxY() - row.y;
        const double rows = row.height * static_cast<double>(info.list.size());
        const double room = height() - y;
        background->setFrame({row.x, y, row.width, room > rows ? rows : room});
        auto& dropDown = subMenuView();
        dropDown.setFrame({0, 0, background->width(), background->height()});
        addSubview(background);
        background->addSubview(shared(&dropDown));
        const auto menu = os::text::integerValue(item.menu_id);
        background->setImage(
            kit::bundleImage(imageFolder(), menu == 2 || menu == 4 || menu == 7 ? "bg_dis_expand" : "bg_expand"));
    } else if (lastMenu() && lastMenu()->menu_id == item.menu_id) {
        if (bgImage_) bgImage_->setHidden(true);
    } else {
        removeSubMenu();
        setLastindex(0);
    }
}

}  // namespace kx
