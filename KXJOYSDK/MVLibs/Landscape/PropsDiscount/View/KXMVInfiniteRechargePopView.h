#pragma once

#include <memory>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVInfiniteRechargeModel.h"
#include "os/ui/Label.h"
#include "os/ui/TableView.h"

namespace kx {

/// One rule of the chances pop-up: what it asks for, the chances it gives, and its claim state.
class KXMVKXMVInfiniteSubCell : public os::ui::TableViewCell {
public:
    using TableViewCell::TableViewCell;

    void binTimeRuleData(const IRTime_rules& rule);
    void binPayRuleData(const IRPay_rules& rule);

    const std::shared_ptr<os::ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<os::ui::ImageView>& statusImage() const { return statusImage_; }

protected:
    void didCreate() override;

private:
    void showStatus(int64_t isGet);

    std::shared_ptr<os::ui::Label> contentLabel_;
    std::shared_ptr<os::ui::ImageView> statusImage_;
};

/// The chances of the unlimited recharge: the rules of time online and of payments on two tabs, and
/// "一键领取", which claims what the shown tab has earned and then lists the rules again from new menu
/// data. It stays open after a claim; only its close button closes it. Each tap of the claim button
/// sends a request: the server refuses a repeat.
class KXMVInfiniteRechargePopView : public KXMVPropsPopView,
                                   public os::ui::TableViewDataSource,
                                   public os::ui::TableViewDelegate {
public:
    static constexpr char kMenu[] = "20";

    void bindModel(const KXMVInfiniteRechargeModel& model);
    void setUserInfo(KXJSuperRoleModel userInfo) { userInfo_ = std::move(userInfo); }
    void setViewModel(std::shared_ptr<KXMVPropsGiftsViewModel> viewModel) { viewModel_ = std::move(viewModel); }
    /// Run after each accepted claim, without waiting for the new rules.
    void setGetBlock(Block block) { getBlock_ = std::move(block); }
    void show();
    void dissmiss() override { closeRunning({}); }

    /// Either tab.
    void turnButtonClick(const os::ui::Button& sender);
    void getButtonClick();

    /// The online-time tab is on show.
    bool showsTimeRules() const { return timeGetBtn_->isSelected(); }
    const std::vector<IRTime_rules>& timeruleArray() const { return timeruleArray_; }
    const std::vector<IRPay_rules>& payruleArray() const { return payruleArray_; }
    const std::shared_ptr<os::ui::Button>& timeGetBtn() const { return timeGetBtn_; }
    const std::shared_ptr<os::ui::Button>& payGetBtn() const { return payGetBtn_; }
    const std::shared_ptr<os::ui::ImageView>& timeline() const { return timeline_; }
    const std::shared_ptr<os::ui::ImageView>& payline() const { return payline_; }
    const std::shared_ptr<os::ui::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }

protected:
    void didCreate() override;

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override;
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    void claimed(bool timeRules);
    void showRules(const KXMVInfiniteRechargeModel& model);

    KXMVInfiniteRechargeModel model_;
    std::vector<IRTime_rules> timeruleArray_;
    std::vector<IRPay_rules> payruleArray_;
    KXJSuperRoleModel userInfo_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
    Block getBlock_;
    std::shared_ptr<os::ui::Button> timeGetBtn_, payGetBtn_, getBtn_;
    std::shared_ptr<os::ui::ImageView> timeline_, payline_;
    std::shared_ptr<os::ui::TableView> tableView_;
};

}  // namespace kx
