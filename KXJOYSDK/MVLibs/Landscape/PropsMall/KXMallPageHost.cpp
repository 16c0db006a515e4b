/*
 * Shows one mall page at a time as the single row of a table. `bindViewWithEvent` stores the menu
 * number and the models and reloads; `cellForRow` then picks the page class, binds the cell and
 * routes its events to the host's own block.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallPageHost.h"

#include "os/foundation/Text.h"

namespace kx {

using namespace os::ui;

void KXMallPageHost::viewDidLoad() {
    TableViewController::viewDidLoad();
    auto& table = tableView();
    table.setRowHeight(rowHeight_ * kit::scaleOf(canvas_));
    // Every class is registered up front, since `cellForRow` dequeues by name for whichever menu
    // is bound.
    table_.base.registerIn(table, table_.base.name);
    for (const auto& [menu, page] : table_.pages) page.registerIn(table, page.name);
}

void KXMallPageHost::bindViewWithEvent(std::string eventID, MDict data) {
    eventID_ = std::move(eventID);
    data_ = std::move(data);
    tableView().reloadData();
}

const KXMallPageHost::PageClass& KXMallPageHost::cellClassWithEvent(const std::string& eventID) const {
    const auto found = table_.pages.find(os::text::integerValue(eventID));
    // "11" is looked up as 11; a number without a page of its own gets the empty base page.
    return found == table_.pages.end() ? table_.base : found->second;
}

std::shared_ptr<KXMallPageCell> KXMallPageHost::page() {
    return tableView().cellAt<KXMallPageCell>({0});
}

ListCellPtr KXMallPageHost::cellForRow(TableView& table, IndexPath) {
    const auto cell = table.dequeue<KXMallPageCell>(cellClassWithEvent(eventID_).name);
    cell->setUserInfo(userInfo_);
    cell->binDataWithEvent(eventID_, data_);
    // Holds the host weakly: the host owns the table and the table its cells, so a strong
    // reference would close a cycle.
    cell->setEventHandlerBlock([host = weak(this)](KXSubviewEventType type, const os::Json& object) {
        const auto self = host.lock();
        if (self && self->eventHandlerBlock_) self->eventHandlerBlock_(type, object);
    });
    return cell;
}

}  // namespace kx
