#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "os/ui/TableView.h"

namespace kx {

/// The large-bill page of menu 18 in both layouts (`KXMVLargeBillCell`, `KXMVPorLargeBillCell`): the
/// tip, title and rules, one row per pack, "暂无礼包。" without packs, and the daily gift in its corner.
/// It requests nothing but the daily gift; a row's purchase goes up as event 0, and a claimed gift as
/// event 1 with the menu number. The portrait page binds only for menu 18.
template <class Base, class Row>
class KXLargeBillPage : public Base, public os::ui::TableViewDataSource, public os::ui::TableViewDelegate {
public:
    static constexpr char kMenu[] = "18";
    static constexpr char kNoListText[] = "暂无礼包。";

    using Base::Base;
    using Base::binDataWithEvent;

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;
    void dayGiftImageClick() override { this->claimDayGift(model_); }

    const KXMVPropsModel& model() const { return model_; }
    const std::vector<List>& listArray() const { return listArray_; }
    const std::shared_ptr<os::ui::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<os::ui::Label>& nolistLabel() const { return nolistLabel_; }

protected:
    void didCreate() override;

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return listArray_.size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    void showTexts();

    KXMVPropsModel model_;
    std::vector<List> listArray_;
    std::shared_ptr<os::ui::TableView> tableView_;
    std::shared_ptr<os::ui::Label> nolistLabel_;
};

}  // namespace kx
