/*
 * Runs the landscape menu column as a table and tells the container which entry is chosen and
 * whether its drop-down is open. Taps and two of the three binds end in tapRow, which updates the
 * open state, measures the row and reports the entry; the reload's rebind reports without a tap.
 * isExpand_ belongs to the selected row, while the copies in the entries carry the state across
 * binds.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVGiftsMenuController.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVGiftMenuCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr double kRowHeight = 40;

}  // namespace

void KXMVGiftsMenuController::loadView() {
    const auto table = make<TableView>();
    table->setRowHeight(kRowHeight * kit::scaleOf(kit::Canvas::landscape));
    // Weak links, because the controller holds the table as its view and strong ones would keep
    // both alive.
    table->setDataSource(weak(this));
    table->setDelegate(weak(this));
    setView(table);
}

void KXMVGiftsMenuController::bindMeniWithArray1(std::vector<KXMVMenuItem> list, int64_t index) {
    bind(keepingDropDowns(std::move(list)), index,
         [this](const std::vector<KXMVMenuItem>&, IndexPath path) { tapRow(path); });
}

void KXMVGiftsMenuController::bindMeniWithArray(std::vector<KXMVMenuItem> list, int64_t index) {
    bind(keepingDropDowns(std::move(list)), index, [this](const std::vector<KXMVMenuItem>&, IndexPath path) {
        // The entries as they are now: a tap since the bind may have opened or closed one.
        if (path.row >= menuArray().size()) return;
        report(entry(path), path);
        // Selecting the row first makes tapRow see a second tap on it, so isExpand_ flips: true
        // becomes false.
        setSelectedIndexPath(path);
        tapRow(path);
    });
}

void KXMVGiftsMenuController::rebindKeepingDropDown(std::vector<KXMVMenuItem> list, int64_t index) {
    bind(keepingDropDowns(std::move(list)), index, [this](const std::vector<KXMVMenuItem>&, IndexPath path) {
        if (path.row >= menuArray().size()) return;
        // Takes over the entry's state, so that the next tap on this row flips from what is on
        // show.
        isExpand_ = entry(path).isExpand;
        setSelectedIndexPath(path);
        if (const auto cell = tableView().cellAt(path)) cell->setSelected(true);
        report(entry(path), path);
    });
}

// Matches by menu_id, not by position, and must run before the new list replaces menuArray(). An
// entry with no match keeps the values it came with.
std::vector<KXMVMenuItem> KXMVGiftsMenuController::keepingDropDowns(std::vector<KXMVMenuItem> list) const {
    for (auto& item : list) {
        for (const auto& known : menuArray()) {
            if (known.menu_id != item.menu_id) continue;
            item.isExpand = known.isExpand;
            item.touchRect = known.touchRect;
            break;
        }
    }
    return list;
}

ListCellPtr KXMVGiftsMenuController::cellForRow(TableView& table, IndexPath path) {
    const auto cell = table.dequeue<KXMVGiftMenuCell>();
    cell->setListArray(listArray());
    cell->bindDta(entry(path), path);
    return cell;
}

void KXMVGiftsMenuController::didDeselectRow(TableView& table, IndexPath path) {
    if (const auto cell = table.cellAt(path)) cell->setSelected(false);
}

void KXMVGiftsMenuController::tapRow(IndexPath path) {
    if (path.row >= menuArray().size()) return;
    refreshRedList();
    // Compares with the previous selection, so the new path may be stored only afterwards. With
    // row 2 open, a tap on row 2 closes it, while a tap on row 4 opens row 4.
    isExpand_ = selectedIndexPath() == path ? !isExpand_ : true;
    auto& item = entry(path);
    if (isExpand_) {
        auto& table = tableView();
        const View* panel = table.superview();
        if (const auto cell = table.cellAt(path)) {
            item.touchRect = cell->convertTo(cell->contentView()->frame(), panel);
        } else {
            // Off screen: where the row lies in the table's content.
            const double height = table.rowHeight();
            // With a row height of 40, row 3 starts at 120 in the content.
            item.touchRect = table.convertTo(
                os::Rect{0, static_cast<double>(path.row) * height, table.width(), height}, panel);
        }
    }
    item.isExpand = isExpand_;
    // Reported only now, since the container reads isExpand and touchRect from the entry it is
    // given.
    report(item, path);
    setSelectedIndexPath(path);
    if (const auto cell = tableView().cellAt(path)) cell->setSelected(true);
}

}  // namespace kx
