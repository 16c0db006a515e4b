#pragma once

#include <memory>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "os/ui/ImageView.h"
#include "os/ui/TableView.h"

namespace kx {

/// The limited-purchase page of menu 7 in both layouts (`KXMVLimitBuyCell`, `KXPorMVLimitBuyCell`): the
/// title, tip and rules, and one row per good; without goods, the notice that the player's level is not
/// high enough yet. It requests nothing but the daily gift; its rows' purchases and ended offers go up as
/// events 0 and 1.
template <class Base, class Row>
class KXLimitBuyPage : public Base, public os::ui::TableViewDataSource, public os::ui::TableViewDelegate {
public:
    static constexpr char kMenu[] = "7";
    static constexpr char kNoListText[] = "等级尚未达到，无法激活礼包。";

    using Base::Base;
    using Base::binDataWithEvent;

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;
    void dayGiftImageClick() override { this->claimDayGift(model_); }

    const KXMVPropsModel& model() const { return model_; }
    const std::vector<List>& listArray() const { return listArray_; }
    const std::shared_ptr<os::ui::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<os::ui::ImageView>& bottomTipBg() const { return bottomTipBg_; }
    const std::shared_ptr<os::ui::Label>& nolistLabel() const { return nolistLabel_; }

protected:
    void didCreate() override;

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return listArray_.size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    KXMVPropsModel model_;
    std::vector<List> listArray_;
    std::shared_ptr<os::ui::TableView> tableView_;
    std::shared_ptr<os::ui::ImageView> bottomTipBg_;
    std::shared_ptr<os::ui::Label> nolistLabel_;
};

}  // namespace kx
