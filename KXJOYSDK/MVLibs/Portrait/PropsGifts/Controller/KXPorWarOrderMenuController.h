#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVWarOrderModel.h"
#include "os/ui/TableViewController.h"

namespace kx {

/// The portrait season pass's edition menu: one `KXPorPrivilegeMenuCell` per edition, 50 units high,
/// titled by the edition's name. The page gives it the model with the edition on show and hears the
/// player's taps.
class KXPorWarOrderMenuController : public os::ui::TableViewController {
public:
    using SelectBlock = std::function<void(int64_t row)>;

    static constexpr double kRowHeight = 50;

    void setDataType(int64_t type) { type_ = type; }
    int64_t type() const { return type_; }
    /// Keeps the model; with editions, on the next turn shows them and selects the one at `index` (the
    /// last one past the end, the first before the start) without telling the page.
    void setWarOrderModel(const KXMVWarOrderModel& model, int64_t index);
    void setSelectBlock(SelectBlock block) { selectBlock_ = std::move(block); }

    const KXMVWarOrderModel& ordermodel() const { return ordermodel_; }
    /// The row tapped last.
    const std::optional<os::ui::IndexPath>& selectedIndexPath() const { return selectedIndexPath_; }

protected:
    void viewDidLoad() override;
    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return ordermodel_.editionNumberList.size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    double heightForRow(os::ui::TableView&, os::ui::IndexPath) override;
    void didSelectRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    void didDeselectRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    int64_t type_ = 0;
    KXMVWarOrderModel ordermodel_;
    std::optional<os::ui::IndexPath> selectedIndexPath_;
    SelectBlock selectBlock_;
};

}  // namespace kx
