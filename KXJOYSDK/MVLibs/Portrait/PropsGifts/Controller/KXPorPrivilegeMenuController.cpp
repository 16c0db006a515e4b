/*
 * Fills the level menu from one of two models, chosen by the type, and passes the player's taps on
 * to the page. Both setters store their model and end in `showLevel`, which reloads the table and
 * selects a level on a later turn of the main queue. The row methods look at the type each time
 * they are called, so the type has to be set before that reload runs.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeMenuController.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeMenuCell.h"
#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr char kRow[] = "KXPorPrivilegeMenuCell";

}  // namespace

void KXPorPrivilegeMenuController::viewDidLoad() {
    TableViewController::viewDidLoad();
    auto& table = tableView();
    table.setRowHeight(kRowHeight * kit::scaleOf(kit::Canvas::portrait));
    table.registerCell<KXPorPrivilegeMenuCell>(kRow);
}

void KXPorPrivilegeMenuController::setPropsModel(const KXMVPropsModel& model, int64_t index) {
    propsmodel_ = model;
    if (!propsmodel_.menu_info.list.empty()) showLevel(index);
}

void KXPorPrivilegeMenuController::setTotalChargeModel(const KXTotalChargeModel& model, int64_t index) {
    tcmodel_ = model;
    if (!tcmodel_.menu_info.list.empty()) showLevel(index);
}

void KXPorPrivilegeMenuController::showLevel(int64_t index) {
    os::dispatch::mainQueue().async(weakAction(this, [this, index] {
        auto& table = tableView();
        table.reloadData();
        // Counted again here, since the model or the type may have changed after the call was
        // queued.
        const std::size_t rows = numberOfRows(table, 0);
        // With no rows, `rows - 1` below would wrap round to a huge number. With 5 rows, index 7
        // gives min(7, 4) = 4 and index -1 gives 0; the sign is tested before the cast for the
        // same reason.
        if (rows == 0) return;
        // A level past the end is the last one, and one before the start the first.
        const IndexPath path{index < 0 ? 0 : std::min(static_cast<std::size_t>(index), rows - 1)};
        table.select(path, ScrollPosition::Start);
        // `selectedIndexPath_` is left alone, so it still names the last row tapped.
        if (const auto cell = table.cellAt(path)) cell->setSelected(true);
    }));
}

// Must choose the model just as `cellForRow` does, or `at(path.row)` there could go out of range
// and throw.
std::size_t KXPorPrivilegeMenuController::numberOfRows(TableView&, std::size_t) {
    return isPrivilege(type_) ? propsmodel_.menu_info.list.size() : tcmodel_.menu_info.list.size();
}

ListCellPtr KXPorPrivilegeMenuController::cellForRow(TableView& table, IndexPath path) {
    const auto cell = table.dequeue<KXPorPrivilegeMenuCell>(kRow);
    const auto menu = std::to_string(type_);
    if (isPrivilege(type_))
        cell->binData(propsmodel_.menu_info.list.at(path.row), menu);
    else
        cell->binData(tcmodel_.menu_info.list.at(path.row), menu);
    return cell;
}

double KXPorPrivilegeMenuController::heightForRow(TableView&, IndexPath) {
    return kRowHeight * kit::scaleOf(kit::Canvas::portrait);
}

void KXPorPrivilegeMenuController::didSelectRow(TableView& table, IndexPath path) {
    selectedIndexPath_ = path;
    if (const auto cell = table.cellAt(path)) cell->setSelected(true);
    // Called last, so the page already finds the new row in `selectedIndexPath()`.
    if (selectBlock_) selectBlock_(static_cast<int64_t>(path.row));
}

void KXPorPrivilegeMenuController::didDeselectRow(TableView& table, IndexPath path) {
    if (const auto cell = table.cellAt(path)) cell->setSelected(false);
}

}  // namespace kx
