#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVLuckFlopModel.h"
#include "os/ui/Label.h"
#include "os/ui/TableView.h"

namespace kx {

/// One online-time rule of the token pop-up: its text and its claim button, "领 取" while it can be
/// claimed, "已领取" once claimed and "未达成" before its time. A tap sends event 12 with the rule.
class KXMVLuckFlopSubViewCell : public os::ui::TableViewCell {
public:
    static constexpr char kClaim[] = "领 取";
    static constexpr char kClaimed[] = "已领取";
    static constexpr char kNotReached[] = "未达成";

    using TableViewCell::TableViewCell;

    void binRuleData(const LFTime_rules& rule);
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    void getBtnClick();
    /// The claimed look, whatever the rule says.
    void showClaimed();

    const LFTime_rules& model() const { return model_; }
    const std::shared_ptr<os::ui::Label>& contentLabel() const { return contentLabel_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }

protected:
    void didCreate() override;

private:
    LFTime_rules model_;
    KXEventHandlerBlock eventHandlerBlock_;
    std::shared_ptr<os::ui::Label> contentLabel_;
    std::shared_ptr<os::ui::Button> getBtn_;
};

/// The token pop-up of the lucky cards, in either orientation: four buy buttons, which only report
/// their index (0 and 1 one and ten platinum tokens, 2 and 3 one and ten supreme ones), and the
/// online-time rules, each claimed with "/luckflop/get". It stays open after a buy and a claim until
/// its close button is tapped. A claimed rule stays claimed in its list.
class KXMVBuyLuckFlopView : public KXMVPropsPopView,
                            public os::ui::TableViewDataSource,
                            public os::ui::TableViewDelegate {
public:
    using IndexBlock = std::function<void(int64_t index)>;

    static constexpr char kBuyOne[] = "买1个";
    static constexpr char kBuyTen[] = "买10个";

    void setBuyBlock(IndexBlock block) { buyBlock_ = std::move(block); }
    /// Called after each claim the server accepted.
    void setGetBlock(Block block) { getBlock_ = std::move(block); }
    void setRuleArray(std::vector<LFTime_rules> rules);
    void setUserInfo(KXJSuperRoleModel userInfo) { userInfo_ = std::move(userInfo); }
    void setViewModel(std::shared_ptr<KXMVPropsGiftsViewModel> viewModel) {
        viewModel_ = std::move(viewModel);
    }
    void show();
    void dissmiss() override { closeRunning({}); }

    void buyButtonClick(const std::shared_ptr<os::ui::Button>& sender);

    const std::vector<LFTime_rules>& listArray() const { return listArray_; }
    const std::shared_ptr<os::ui::Button>& baijin_one() const { return baijin_one_; }
    const std::shared_ptr<os::ui::Button>& baijin_ten() const { return baijin_ten_; }
    const std::shared_ptr<os::ui::Button>& zhizun_one() const { return zhizun_one_; }
    const std::shared_ptr<os::ui::Button>& zhizun_ten() const { return zhizun_ten_; }
    const std::shared_ptr<os::ui::TableView>& tableView() const { return tableView_; }

protected:
    void didCreate() override;

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return listArray_.size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    void claim(const LFTime_rules& rule);

    IndexBlock buyBlock_;
    Block getBlock_;
    std::vector<LFTime_rules> listArray_;
    KXJSuperRoleModel userInfo_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
    std::shared_ptr<os::ui::Button> baijin_one_, baijin_ten_, zhizun_one_, zhizun_ten_;
    std::shared_ptr<os::ui::TableView> tableView_;
};

}  // namespace kx
