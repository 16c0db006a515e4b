/*
 * Shows one props page at a time as the single row of a table, with the cell class chosen by menu
 * number. A bind stores the menu, the models and the sub-page and reloads the table; the row is
 * then dequeued, filled from that stored state and wired to the host's blocks.
 */
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageHost.h"

#include "os/foundation/Text.h"

namespace kx {

using namespace os::ui;

void KXPropsPageHost::viewDidLoad() {
    TableViewController::viewDidLoad();
    auto& table = tableView();
    table.setRowHeight(rowHeight_ * kit::scaleOf(canvas_));
    table_.base.registerIn(table, table_.base.name);
    for (const auto& [menu, page] : table_.pages) page.registerIn(table, page.name);
    for (const auto& page : table_.more) page.registerIn(table, page.name);
}

void KXPropsPageHost::bindViewWithEvent(std::string eventID, MDict data, int64_t subViewIndex) {
    eventID_ = std::move(eventID);
    data_ = std::move(data);
    indexRow_ = subViewIndex;
    tableView().reloadData();
}

const KXPropsPageHost::PageClass& KXPropsPageHost::cellClassWithEvent(const std::string& eventID) const {
    // The text is looked up as a number: "11" finds key 11, and a number without an entry gets the
    // base page.
    const auto found = table_.pages.find(os::text::integerValue(eventID));
    return found == table_.pages.end() ? table_.base : found->second;
}

std::shared_ptr<KXPropsPageCell> KXPropsPageHost::page() {
    return tableView().cellAt<KXPropsPageCell>({0});
}

KXPropsPageCell::IndexBlock KXPropsPageHost::forwarding(KXPropsPageCell::IndexBlock KXPropsPageHost::*block) {
    // Holds a pointer to the member, not a copy of the block, so a block set on the host after the
    // bind is still the one called.
    return [host = weak(this), block](int64_t index) {
        const auto self = host.lock();
        if (self && (*self).*block) ((*self).*block)(index);
    };
}

ListCellPtr KXPropsPageHost::cellForRow(TableView& table, IndexPath) {
    const auto cell = table.dequeue<KXPropsPageCell>(cellClassWithEvent(eventID_).name);
    // Comes before the bind so that a page can read the current role while it fills its views.
    cell->setUserInfo(userInfo_);
    cell->binDataWithEvent(eventID_, data_, indexRow_);
    // Installed after the bind: an event that a new page sends from its first bind is lost.
    cell->setEventHandlerBlock([host = weak(this)](KXSubviewEventType type, const os::Json& object) {
        const auto self = host.lock();
        if (self && self->eventHandlerBlock_) self->eventHandlerBlock_(type, object);
    });
    cell->setSelectBlock(forwarding(&KXPropsPageHost::selectBlock_));
    cell->setDay_selectBlock(forwarding(&KXPropsPageHost::day_selectBlock_));
    return cell;
}

}  // namespace kx
