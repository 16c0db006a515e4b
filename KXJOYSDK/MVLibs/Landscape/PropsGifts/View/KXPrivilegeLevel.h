#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeRules.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXInFlight.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "os/ui/Button.h"
#include "os/ui/CollectionView.h"

namespace kx {

class KXPrivilegeChildCell;

/// The level card of a privilege page, written once for the landscape page (`KXMVPrivilegeCell`) and the
/// portrait level panel's row (`KXPorPrivilegeRightCell`): the level's rewards in a grid, and its claim,
/// recharge and buy buttons under the VIP or the sponsor rules. A claim goes to the server through the
/// card's own client, one at a time, and an accepted one shows "领取成功" and sends event 1 with the
/// menu number; buying sends event 8 with the level under the menu number, recharging event 9.
template <class Base>
class KXPrivilegeLevel : public Base, public os::ui::CollectionViewDataSource {
public:
    using Base::Base;

    void getBtnClick();
    void buybtnClick();
    void ChargebtnClick();

    const std::string& levelMenu() const { return levelMenu_; }
    const List& shownLevel() const { return level_; }
    const std::vector<Items>& dataArrM() const { return dataArrM_; }
    bool isClaiming() const { return claiming_.busy(); }
    const std::shared_ptr<os::ui::CollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }
    const std::shared_ptr<os::ui::Button>& chargeBtn() const { return chargeBtn_; }
    const std::shared_ptr<os::ui::Button>& buyBtn() const { return buyBtn_; }

    std::size_t numberOfItems(os::ui::CollectionView&, std::size_t) override { return dataArrM_.size(); }
    os::ui::ListCellPtr cellForItem(os::ui::CollectionView& collection, os::ui::IndexPath path) override;

protected:
    struct Places {
        kit::Placed grid;
        os::Size item;
        kit::Placed get, charge, buy;
        /// The price button's title font in sponsor case e, in design units.
        double priceFontSize = 14;
    };

    /// Makes the grid in `gridParent` and the buttons in `buttonParent`.
    void buildLevel(os::ui::View& gridParent, os::ui::View& buttonParent, const Places& places);
    /// Shows the level's rewards and its buttons under the menu's rules. A menu other than 3, 4 or 5
    /// hides the buttons.
    void showLevel(const std::string& menu, const List& level);
    void hideLevelButtons();

    /// The layout's places of the buttons: beside a shown recharge button or not.
    virtual void placeVIPButtons(bool /*rechargeShown*/) {}
    virtual void placeSponsorButtons() {}
    /// Whether sponsor case e shows the disabled free claim beside the price; else the page shows it.
    virtual bool freeClaimBesidePrice() const = 0;
    /// The item cells' layout.
    virtual void bindItemCell(KXPrivilegeChildCell& /*cell*/) {}

private:
    void showVIP();
    void showSponsor();
    void setClaimLook(const privilege::ClaimLook& look);
    const std::shared_ptr<KXMVPropsGiftsViewModel>& client();

    std::string levelMenu_;
    List level_;
    std::vector<Items> dataArrM_;
    Places places_;
    KXInFlight claiming_;
    std::shared_ptr<KXMVPropsGiftsViewModel> client_;
    std::shared_ptr<os::ui::CollectionView> collectionView_;
    std::shared_ptr<os::ui::Button> getBtn_, chargeBtn_, buyBtn_;
};

}  // namespace kx
