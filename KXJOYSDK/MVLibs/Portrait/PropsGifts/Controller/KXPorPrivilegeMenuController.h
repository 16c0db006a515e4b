#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTotalChargeModel.h"
#include "os/ui/TableViewController.h"

namespace kx {

/// The portrait level menu: one `KXPorPrivilegeMenuCell` per level of a privilege page (menus 3, 4 and 5)
/// or per tab of the cumulative-recharge page (6), beside the level table that shows the chosen one. A
/// page gives it its type, then its model with the level to show, and hears the player's taps.
class KXPorPrivilegeMenuController : public os::ui::TableViewController {
public:
    using SelectBlock = std::function<void(int64_t row)>;

    static constexpr double kRowHeight = 50;

    void setDataType(int64_t type) { type_ = type; }
    int64_t type() const { return type_; }
    /// Keeps the model; with levels, on the next turn shows them and selects the level at `index` (the
    /// last one past the end, the first before the start) without telling the page.
    void setPropsModel(const KXMVPropsModel& model, int64_t index);
    void setTotalChargeModel(const KXTotalChargeModel& model, int64_t index);
    /// Hears the taps.
    void setSelectBlock(SelectBlock block) { selectBlock_ = std::move(block); }

    const KXMVPropsModel& propsmodel() const { return propsmodel_; }
    const KXTotalChargeModel& tcmodel() const { return tcmodel_; }
    /// The row tapped last.
    const std::optional<os::ui::IndexPath>& selectedIndexPath() const { return selectedIndexPath_; }

    /// Whether the levels of `type` come from a privilege model rather than the recharge tabs.
    static bool isPrivilege(int64_t type) { return type >= 3 && type <= 5; }

protected:
    void viewDidLoad() override;
    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override;
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    double heightForRow(os::ui::TableView&, os::ui::IndexPath) override;
    void didSelectRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    void didDeselectRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    void showLevel(int64_t index);

    int64_t type_ = 0;
    KXMVPropsModel propsmodel_;
    KXTotalChargeModel tcmodel_;
    std::optional<os::ui::IndexPath> selectedIndexPath_;
    SelectBlock selectBlock_;
};

}  // namespace kx
