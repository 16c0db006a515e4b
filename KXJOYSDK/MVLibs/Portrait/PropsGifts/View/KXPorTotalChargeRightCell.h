#pragma once

#include <memory>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeRightVc.h"
#include "os/ui/TableView.h"

namespace kx {

/// The level table's row of the portrait cumulative-recharge page: the tiers of the chosen tab, each
/// claimed through this row's own client. An accepted claim sends event 1 with the menu number.
class KXPorTotalChargeRightCell : public KXPorLevelRightCell,
                                  public os::ui::TableViewDataSource,
                                  public os::ui::TableViewDelegate {
public:
    using KXPorLevelRightCell::KXPorLevelRightCell;

    /// Shows the tab at `index`, the last one when there is no such tab.
    void bindViewWithPropsModel(const KXTotalChargeModel& model, int64_t index);
    void bindLevel(const KXPorPrivilegeRightVc& table) override {
        bindViewWithPropsModel(table.tcmodel(), table.currentindex());
    }

    const KXTotalChargeModel& tcmodel() const { return tcmodel_; }
    const TCList& listobj() const { return listobj_; }
    const std::vector<TCSBList>& listArray() const { return listArray_; }
    const std::shared_ptr<KXMVPropsGiftsViewModel>& viewModel();
    const std::shared_ptr<os::ui::TableView>& tableView() const { return tableView_; }

protected:
    void didCreate() override;

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return listArray_.size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    void claim(const TCSBList& tier);

    KXTotalChargeModel tcmodel_;
    TCList listobj_;
    std::vector<TCSBList> listArray_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
    giftpage::TierClaims claims_;
    std::shared_ptr<os::ui::TableView> tableView_;
};

}  // namespace kx
