/*
 * Fills the edition menu from the season-pass model and keeps its highlight in step with the page.
 * The page's choice arrives through setWarOrderModel, which selects a row on a later main-queue
 * turn; a tap arrives through didSelectRow, which records the row and reports it.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorWarOrderMenuController.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeMenuCell.h"
#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr char kRow[] = "KXPorPrivilegeMenuCell";

}  // namespace

void KXPorWarOrderMenuController::viewDidLoad() {
    TableViewController::viewDidLoad();
    auto& table = tableView();
    table.setRowHeight(kRowHeight * kit::scaleOf(kit::Canvas::portrait));
    table.registerCell<KXPorPrivilegeMenuCell>(kRow);
}

void KXPorWarOrderMenuController::setWarOrderModel(const KXMVWarOrderModel& model, int64_t index) {
    ordermodel_ = model;
    if (ordermodel_.editionNumberList.empty()) {
        // A list without editions leaves no row and no selection behind.
        selectedIndexPath_.reset();
        tableView().reloadData();
        return;
    }
    // The block captures the index but reads the model when it runs, so a later call's model may
    // be the one shown.
    os::dispatch::mainQueue().async(weakAction(this, [this, index] {
        auto& table = tableView();
        table.reloadData();
        const auto rows = static_cast<int64_t>(numberOfRows(table, 0));
        // The model may have been emptied since the block was queued, and clamp needs an upper
        // bound of at least 0.
        if (rows == 0) return;
        // With 3 rows, index 7 selects row 2 and index -1 selects row 0.
        const IndexPath path{static_cast<std::size_t>(std::clamp<int64_t>(index, 0, rows - 1))};
        table.select(path, ScrollPosition::Start);
        // A row without a live cell has nothing to mark here.
        if (const auto cell = table.cellAt(path)) cell->setSelected(true);
    }));
}

ListCellPtr KXPorWarOrderMenuController::cellForRow(TableView& table, IndexPath path) {
    const auto cell = table.dequeue<KXPorPrivilegeMenuCell>(kRow);
    List edition;
    edition.title = ordermodel_.editionNumberList.at(path.row).title;
    cell->binData(edition, std::to_string(type_));
    return cell;
}

double KXPorWarOrderMenuController::heightForRow(TableView&, IndexPath) {
    return kRowHeight * kit::scaleOf(kit::Canvas::portrait);
}

void KXPorWarOrderMenuController::didSelectRow(TableView& table, IndexPath path) {
    // Stored before the block runs, so a page that reads selectedIndexPath in its handler gets the
    // new row.
    selectedIndexPath_ = path;
    if (const auto cell = table.cellAt(path)) cell->setSelected(true);
    if (selectBlock_) selectBlock_(static_cast<int64_t>(path.row));
}

void KXPorWarOrderMenuController::didDeselectRow(TableView& table, IndexPath path) {
    if (const auto cell = table.cellAt(path)) cell->setSelected(false);
}

}  // namespace kx
