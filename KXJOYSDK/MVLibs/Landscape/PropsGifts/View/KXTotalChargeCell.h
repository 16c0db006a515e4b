#pragma once

#include <memory>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTCMenuBtn.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTotalChargePage.h"
#include "os/ui/ScrollView.h"
#include "os/ui/TableView.h"

namespace kx {

/// The landscape cumulative-recharge page, menu 6: a bar of up to six tabs over the tiers of the
/// selected one. The selection outlives binds of the same cell; a bind with fewer tabs shows the last.
class KXTotalChargeCell : public KXTotalChargePage<KXRightViewCell>,
                          public os::ui::TableViewDataSource,
                          public os::ui::TableViewDelegate {
public:
    static constexpr std::size_t kTabs = 6;

    using KXTotalChargePage::KXTotalChargePage;

    /// Shows the button's tab.
    void tapTCPropsView(KXTCMenuBtn& button);

    const std::vector<std::shared_ptr<KXTCMenuBtn>>& menuArray() const { return menuArray_; }
    const TCList& selectList() const { return selectList_; }
    const std::vector<TCSBList>& listArray() const { return listArray_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::TableView>& tableView() const { return tableView_; }

protected:
    void didCreate() override;
    void showContent(bool shown) override;
    void showTabs() override;
    std::string shownTab() const override { return selectList_.ID; }
    std::string countdownKey(const TCList& tab) const override { return std::string(kMenu) + "-" + tab.ID + tab.title; }
    std::vector<TCList> countingTabs() const override;
    std::string endObject(const TCList& tab) const override { return tab.ID; }

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return listArray_.size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    std::vector<std::shared_ptr<KXTCMenuBtn>> menuArray_;
    TCList selectList_;
    std::vector<TCSBList> listArray_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::TableView> tableView_;
};

}  // namespace kx
