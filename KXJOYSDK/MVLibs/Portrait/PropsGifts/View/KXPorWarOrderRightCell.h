#pragma once

#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXWarOrderLevel.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeRightVc.h"
#include "os/ui/TableView.h"

namespace kx {

/// The portrait season pass's right panel, the level table's row for menu 23: the two track titles, the
/// head row and one `KXMVWarOrderChildTableViewCell` per level. It passes every event of the head and
/// the levels up unchanged.
class KXPorWarOrderRightCell : public KXPorLevelRightCell,
                               public os::ui::TableViewDataSource,
                               public os::ui::TableViewDelegate {
public:
    static constexpr char kNormalTitle[] = "普通奖励";
    static constexpr char kHighTitle[] = "高级奖励";

    using KXPorLevelRightCell::KXPorLevelRightCell;

    void bindViewWithWarOrderModel(const KXMVWarOrderModel& model);
    void bindLevel(const KXPorPrivilegeRightVc& table) override { bindViewWithWarOrderModel(table.ordermodel()); }

    const KXMVWarOrderModel& ordermodel() const { return ordermodel_; }
    const std::shared_ptr<os::ui::Label>& normalTitleLabel() const { return normalTitleLabel_; }
    const std::shared_ptr<os::ui::Label>& highTitleLabel() const { return highTitleLabel_; }
    const std::shared_ptr<KXMVWarOrderChildHeadView>& headView() const { return headView_; }
    const std::shared_ptr<os::ui::TableView>& tableView() const { return tableView_; }

protected:
    void didCreate() override;
    void layoutSubviews() override;

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return ordermodel_.menu_info.list.size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    KXMVWarOrderModel ordermodel_;
    std::shared_ptr<os::ui::Label> normalTitleLabel_, highTitleLabel_;
    std::shared_ptr<KXMVWarOrderChildHeadView> headView_;
    std::shared_ptr<os::ui::TableView> tableView_;
};

}  // namespace kx
