#pragma once

#include <cstdint>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeLevel.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeRightVc.h"

namespace kx {

/// The level panel's row of the portrait privilege page (menus 3, 4 and 5): the chosen level's rewards
/// and its claim, recharge and buy buttons, on the panel's 270 units. The claim sits beside the recharge
/// button when that shows, else in the middle; a level for sale shows its price button alone, as the
/// page shows the disabled free claim.
class KXPorPrivilegeRightCell : public KXPrivilegeLevel<KXPorLevelRightCell> {
public:
    using KXPrivilegeLevel::KXPrivilegeLevel;

    /// Shows level `index` of the model (the last past the end, the first before the start) under the
    /// rules of `menu`, the model's own menu when empty.
    void bindViewWithPropsModel(const KXMVPropsModel& model, int64_t index, std::string menu = {});
    void bindLevel(const KXPorPrivilegeRightVc& table) override {
        bindViewWithPropsModel(table.propsmodel(), table.currentindex(), std::to_string(table.type()));
    }

    const KXMVPropsModel& propsmodel() const { return propsmodel_; }
    const List& listModel() const { return shownLevel(); }
    int64_t currentindex() const { return currentindex_; }

protected:
    void didCreate() override;
    void placeVIPButtons(bool rechargeShown) override;
    void placeSponsorButtons() override;
    bool freeClaimBesidePrice() const override { return false; }
    void bindItemCell(KXPrivilegeChildCell& cell) override;

private:
    void placeClaim(double x);

    KXMVPropsModel propsmodel_;
    int64_t currentindex_ = 0;
};

}  // namespace kx
