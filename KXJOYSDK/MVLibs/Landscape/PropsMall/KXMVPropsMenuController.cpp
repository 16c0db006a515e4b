/*
 * Makes the table behind the landscape menu and fills its rows with tabs; the entries, the red-dot
 * list and the handling of a pick come from `KXMallMenu`.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMenuController.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMenuCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr double kRowHeight = 52;

}  // namespace

void KXMVPropsMenuController::loadView() {
    const auto table = make<TableView>();
    table->setRowHeight(kRowHeight * kit::scaleOf(kit::Canvas::landscape));
    table->setDataSource(weak(this));
    table->setDelegate(weak(this));
    setView(table);
}

ListCellPtr KXMVPropsMenuController::cellForRow(TableView& table, IndexPath path) {
    const auto cell = table.dequeue<KXMVPropsMenuCell>();
    // The red-dot list goes in first, so the cell already holds it when `bindDta` shows the entry.
    cell->setListArray(listArray());
    cell->bindDta(entry(path), path);
    return cell;
}

}  // namespace kx
