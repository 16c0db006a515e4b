#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVWarOrderModel.h"
#include "os/ui/TableView.h"

namespace kx {

/// The landscape drop-down under the menu column's selected row: the sub-pages of its menu (a
/// privilege menu's levels, menu 9's sub-pages, the season pass's editions for menu 23). It makes no
/// request; its container gives it its rows, places it and hears its taps.
class KXMVMenuSubView : public os::ui::TableView,
                        public os::ui::TableViewDataSource,
                        public os::ui::TableViewDelegate {
public:
    using SelectBlock = std::function<void(int64_t row)>;

    using TableView::TableView;

    /// Rows from the levels; on the next turn selects row `index`, or the last row when there is no
    /// such row, without telling the container.
    void setMenuInfoModel(const Menu_Info& menuInfo, const KXMVMenuItem& item, int64_t index);
    /// Rows from the season pass's editions, selected as above.
    void setWarOrderModel(const KXMVWarOrderModel& warOrderModel, const KXMVMenuItem& item, int64_t index);
    /// Hears the row taps.
    void setSelectBlock(SelectBlock block) { selectBlock_ = std::move(block); }

    const Menu_Info& menuInfo() const { return menuInfo_; }
    const KXMVWarOrderModel& warOrderModel() const { return warOrderModel_; }
    const KXMVMenuItem& item() const { return item_; }
    /// The row tapped last.
    const std::optional<os::ui::IndexPath>& selectedIndexPath() const { return selectedIndexPath_; }

protected:
    void didCreate() override;

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override;
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    void didSelectRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    void didDeselectRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    bool showsEditions() const;
    void showRows(int64_t index);

    Menu_Info menuInfo_;
    KXMVWarOrderModel warOrderModel_;
    KXMVMenuItem item_;
    std::optional<os::ui::IndexPath> selectedIndexPath_;
    SelectBlock selectBlock_;
};

}  // namespace kx
