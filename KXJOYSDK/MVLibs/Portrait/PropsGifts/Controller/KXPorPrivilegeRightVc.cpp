/*
 * Shows the chosen level of a page in a table row whose class depends on the page's type. Binding
 * stores a model, the type and the index and reloads the table; the cell then receives this
 * controller through `bindLevel` and takes its data from there. Events from the cell go back out
 * through the controller's own handler. `makeLevelPanes` sets this table up beside the level menu
 * and connects both to the page.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeRightVc.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeMenuController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeRightCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorTotalChargeRightCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorWarOrderRightCell.h"

namespace kx {

using namespace os::ui;

namespace {

// The row classes by type, one line each; every type without one shows the recharge tiers.
const std::map<int64_t, KXPropsPageHost::PageClass>& rowClasses() {
    // Built on first use and kept from then on, so references to its entries stay valid for the
    // callers of `rowClass`.
    static const std::map<int64_t, KXPropsPageHost::PageClass> rows{
        {3, KXPropsPageHost::page<KXPorPrivilegeRightCell>()},
        {4, KXPropsPageHost::page<KXPorPrivilegeRightCell>()},
        {5, KXPropsPageHost::page<KXPorPrivilegeRightCell>()},
        {23, KXPropsPageHost::page<KXPorWarOrderRightCell>()},
    };
    return rows;
}

const KXPropsPageHost::PageClass& otherRows() {
    static const auto rows = KXPropsPageHost::page<KXPorTotalChargeRightCell>();
    return rows;
}

}  // namespace

const KXPropsPageHost::PageClass& KXPorPrivilegeRightVc::rowClass(int64_t type) {
    // Type 4 finds the privilege row and 23 the war-order row, while 6 is not in the map and gets
    // the recharge tiers.
    const auto found = rowClasses().find(type);
    return found == rowClasses().end() ? otherRows() : found->second;
}

void KXPorPrivilegeRightVc::viewDidLoad() {
    TableViewController::viewDidLoad();
    auto& table = tableView();
    table.setRowHeight(kRowHeight * kit::scaleOf(kit::Canvas::portrait));
    // Each class is registered under the name that `cellForRow` dequeues by, so a class added to
    // the map needs no further step here. Types 3, 4 and 5 repeat the same registration.
    otherRows().registerIn(table, otherRows().name);
    for (const auto& [type, row] : rowClasses()) row.registerIn(table, row.name);
}

// Each overload replaces its own model and leaves the other two as they were. The type alone picks
// the row class, so it has to fit the model passed with it.
void KXPorPrivilegeRightVc::bindViewWithPropsModel(const KXMVPropsModel& model, int64_t type, int64_t index) {
    propsmodel_ = model;
    show(type, index);
}

void KXPorPrivilegeRightVc::bindViewWithPropsModel(const KXTotalChargeModel& model, int64_t type, int64_t index) {
    tcmodel_ = model;
    show(type, index);
}

void KXPorPrivilegeRightVc::bindViewWithPropsModel(const KXMVWarOrderModel& model, int64_t type, int64_t index) {
    ordermodel_ = model;
    show(type, index);
}

void KXPorPrivilegeRightVc::show(int64_t type, int64_t index) {
    // Type and index are stored before the reload, because the row is chosen and bound from them.
    type_ = type;
    currentindex_ = index;
    tableView().reloadData();
}

std::shared_ptr<KXPorLevelRightCell> KXPorPrivilegeRightVc::row() {
    return tableView().cellAt<KXPorLevelRightCell>({0});
}

ListCellPtr KXPorPrivilegeRightVc::cellForRow(TableView& table, IndexPath) {
    // The cell is taken as a `KXPorLevelRightCell`, so each class named in `rowClasses` or
    // `otherRows` must derive from it.
    const auto cell = table.dequeue<KXPorLevelRightCell>(rowClass(type_).name);
    // The role goes in before `bindLevel`, so that it is there while the level is bound.
    cell->setUserInfo(userInfo_);
    cell->bindLevel(*this);
    // The handler is looked up when an event arrives, so one set after the cell was made is still
    // reached.
    cell->setEventHandlerBlock(weakAction(this, [this](KXSubviewEventType type, const os::Json& object) {
        if (eventHandlerBlock_) eventHandlerBlock_(type, object);
    }));
    return cell;
}

double KXPorPrivilegeRightVc::heightForRow(TableView&, IndexPath) {
    return kRowHeight * kit::scaleOf(kit::Canvas::portrait);
}

// The panel receives just the views; the two controllers are returned in the panes, and the caller
// should hold on to them for as long as the views are in use. Neither pane has a type or a model
// yet, so the page still has to supply both.
KXPorLevelPanes makeLevelPanes(View& panel, os::Rect menu, os::Rect menuMask, double corner, os::Rect table,
                               std::function<void(int64_t row)> picked, KXEventHandlerBlock events) {
    KXPorLevelPanes panes;
    panes.menuHolder = panel.add<View>(menu);
    // The mask is on the holder, which does not scroll, so the rounded left corners stay put while
    // the rows move.
    panes.menuHolder->setMask(
        RoundedRect{menuMask, corner, {.topLeft = true, .topRight = false, .bottomRight = false, .bottomLeft = true}});
    panes.menu = make<KXPorPrivilegeMenuController>();
    // The origin is 0, 0 because the holder already stands at the menu's place in the panel.
    panes.menu->view()->setFrame({0, 0, menu.width, menu.height});
    panes.menuHolder->addSubview(panes.menu->view());
    panes.menu->setSelectBlock(std::move(picked));

    panes.table = make<KXPorPrivilegeRightVc>();
    panes.table->view()->setFrame(table);
    panel.addSubview(panes.table->view());
    panes.table->setEventHandlerBlock(std::move(events));
    return panes;
}

}  // namespace kx
