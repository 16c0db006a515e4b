/*
 * Lists a menu's sub-pages in a table that serves as its own data source and delegate. Each setter
 * stores its model together with the menu entry, and showRows then reloads and selects on the main
 * queue. The rows come from the levels or the editions according to the stored menu id, so entry
 * and model have to match. Row taps are passed on through selectBlock_.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVMenuSubView.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVMenuSubViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr double kRowHeight = 30;

}  // namespace

void KXMVMenuSubView::didCreate() {
    TableView::didCreate();
    setRowHeight(kRowHeight * kit::scaleOf(kit::Canvas::landscape));
    // Weak references, because the table would otherwise own itself.
    setDataSource(weak(this));
    setDelegate(weak(this));
}

void KXMVMenuSubView::setMenuInfoModel(const Menu_Info& menuInfo, const KXMVMenuItem& item, int64_t index) {
    menuInfo_ = menuInfo;
    item_ = item;
    // An empty list schedules neither a reload nor a selection.
    if (!menuInfo_.list.empty()) showRows(index);
}

void KXMVMenuSubView::setWarOrderModel(const KXMVWarOrderModel& warOrderModel, const KXMVMenuItem& item,
                                       int64_t index) {
    warOrderModel_ = warOrderModel;
    item_ = item;
    if (!warOrderModel_.editionNumberList.empty()) showRows(index);
}

bool KXMVMenuSubView::showsEditions() const {
    return item_.menu_id == "23";
}

void KXMVMenuSubView::showRows(int64_t index) {
    os::dispatch::mainQueue().async(weakAction(this, [this, index] {
        // The rows are counted after the reload in the same turn, so the index is checked against
        // the data held now, not that of the call.
        reloadData();
        const std::size_t rows = numberOfRows(*this, 0);
        // Also keeps rows - 1 below from wrapping around.
        if (rows == 0) return;
        // A negative position counts as past the end.
        const auto wanted = static_cast<std::size_t>(index);
        // With 4 rows, index 2 selects row 2, while 7 and -1 both select row 3.
        select({wanted < rows ? wanted : rows - 1}, ScrollPosition::Start);
    }));
}

std::size_t KXMVMenuSubView::numberOfRows(TableView&, std::size_t) {
    return showsEditions() ? warOrderModel_.editionNumberList.size() : menuInfo_.list.size();
}

ListCellPtr KXMVMenuSubView::cellForRow(TableView& table, IndexPath path) {
    const auto cell = table.dequeue<KXMVMenuSubViewCell>();
    if (showsEditions()) {
        // An edition is wrapped in a List to pass through the same binData. Its is_open is left
        // unset, as menu 23 draws no locks.
        List edition;
        edition.title = warOrderModel_.editionNumberList.at(path.row).title;
        cell->binData(edition, item_.menu_id);
    } else {
        cell->binData(menuInfo_.list.at(path.row), item_.menu_id);
    }
    return cell;
}

void KXMVMenuSubView::didSelectRow(TableView& table, IndexPath path) {
    selectedIndexPath_ = path;
    if (const auto cell = table.cellAt(path)) cell->setSelected(true);
    // Called even when the table has no cell for the path, and after the highlight when it has
    // one.
    if (selectBlock_) selectBlock_(static_cast<int64_t>(path.row));
}

void KXMVMenuSubView::didDeselectRow(TableView& table, IndexPath path) {
    if (const auto cell = table.cellAt(path)) cell->setSelected(false);
}

}  // namespace kx
