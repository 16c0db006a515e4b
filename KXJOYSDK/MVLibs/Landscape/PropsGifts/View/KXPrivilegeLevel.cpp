#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeLevel.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeChildCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeRightVc.h"
#include "os/dispatch/Queue.h"
#include "os/ui/ProgressHUD.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr char kItem[] = "KXPrivilegeChildCell";

}  // namespace

template <class Base>
void KXPrivilegeLevel<Base>::buildLevel(View& gridParent, View& buttonParent, const Places& places) {
    places_ = places;
    const double s = places.grid.scale;
    collectionView_ = gridParent.template add<CollectionView>(
        places.grid.frame, FlowLayout{.itemSize = {places.item.width * s, places.item.height * s}});
    collectionView_->setBackgroundColor(Color::clear());
    collectionView_->template registerCell<KXPrivilegeChildCell>(kItem);
    collectionView_->setDataSource(std::weak_ptr<CollectionViewDataSource>(os::ui::shared(this)));

    getBtn_ = kit::button(buttonParent, places.get);
    getBtn_->addAction(weakAction(this, &KXPrivilegeLevel::getBtnClick));
    chargeBtn_ = kit::button(buttonParent, places.charge);
    chargeBtn_->addAction(weakAction(this, &KXPrivilegeLevel::ChargebtnClick));
    buyBtn_ = kit::button(buttonParent, places.buy);
    buyBtn_->addAction(weakAction(this, &KXPrivilegeLevel::buybtnClick));
    hideLevelButtons();
}

template <class Base>
void KXPrivilegeLevel<Base>::hideLevelButtons() {
    for (const auto* button : {&getBtn_, &chargeBtn_, &buyBtn_}) (*button)->setHidden(true);
}

template <class Base>
void KXPrivilegeLevel<Base>::showLevel(const std::string& menu, const List& level) {
    levelMenu_ = menu;
    level_ = level;
    dataArrM_ = level.items;
    collectionView_->reloadData();
    hideLevelButtons();
    if (privilege::isSponsorMenu(menu))
        showSponsor();
    else if (privilege::isPrivilegeMenu(menu))
        showVIP();
}

template <class Base>
void KXPrivilegeLevel<Base>::setClaimLook(const privilege::ClaimLook& look) {
    const auto font = *places_.get.font();
    giftpage::setRowButton(*getBtn_, look.title, font, look.enabled);
    getBtn_->setHidden(false);
}

template <class Base>
void KXPrivilegeLevel<Base>::showVIP() {
    const bool claimed = privilege::vipClaimed(level_);
    // The plist is read at every showing: a game may turn the button on while the center is open.
    const bool recharge = privilege::showsRecharge(levelMenu_) && !claimed;
    chargeBtn_->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "time_btn_normal"));
    chargeBtn_->setAttributedTitle(giftpage::buttonTitle("充 值", *places_.charge.font(), true));
    chargeBtn_->setHidden(!recharge);
    setClaimLook(privilege::vipClaimLook(level_));
    placeVIPButtons(recharge);
}

template <class Base>
void KXPrivilegeLevel<Base>::showSponsor() {
    const auto c = privilege::sponsorCase(level_);
    if (c != privilege::SponsorCase::e || freeClaimBesidePrice()) setClaimLook(privilege::sponsorClaimLook(c));
    if (c == privilege::SponsorCase::e) {
        const double s = places_.buy.scale;
        buyBtn_->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "time_btn_normal"));
        buyBtn_->setAttributedTitle(giftpage::buttonTitle(
            privilege::buyTitle(level_), Font::named(giftpage::kTitleFont, places_.priceFontSize * s), true));
        buyBtn_->setUserInteractionEnabled(true);
        buyBtn_->setHidden(false);
    }
    placeSponsorButtons();
}

template <class Base>
const std::shared_ptr<KXMVPropsGiftsViewModel>& KXPrivilegeLevel<Base>::client() {
    if (!client_) client_ = std::make_shared<KXMVPropsGiftsViewModel>();
    return client_;
}

template <class Base>
void KXPrivilegeLevel<Base>::getBtnClick() {
    const auto path = privilege::claimPath(levelMenu_);
    if (path.empty()) return;
    auto ticket = claiming_.begin();
    if (!ticket) return;
    const auto menu = levelMenu_;
    client()->getpropWithMenuID(
        menu, level_.ID, level_.ID, this->userInfo(), path,
        [card = os::ui::weak(this), menu, ticket](const os::Json&) {
            os::dispatch::mainQueue().async([card, menu] {
                ProgressHUD::showError(privilege::kClaimedMessage);
                if (const auto self = card.lock()) self->sendEvent(KXSubviewEventType::reload, menu);
            });
        },
        [ticket](const auto&) {});
}

template <class Base>
void KXPrivilegeLevel<Base>::buybtnClick() {
    this->sendEvent(KXSubviewEventType::privilegeOrder, os::Json{{levelMenu_, os::model::toJson(level_)}});
}

template <class Base>
void KXPrivilegeLevel<Base>::ChargebtnClick() {
    this->sendEvent(KXSubviewEventType::recharge, "charge");
}

template <class Base>
ListCellPtr KXPrivilegeLevel<Base>::cellForItem(CollectionView& collection, IndexPath path) {
    const auto cell = collection.template dequeue<KXPrivilegeChildCell>(kItem);
    cell->binData(dataArrM_.at(path.row));
    bindItemCell(*cell);
    return cell;
}

template class KXPrivilegeLevel<KXRightViewCell>;
template class KXPrivilegeLevel<KXPorLevelRightCell>;

}  // namespace kx
