/*
 * Lists the tiers of one recharge tab in a table of its own and claims them. A bind copies the tab
 * and its tiers, cellForRow gives each tier a handler, and claim sends the request through claims_
 * and reports success upwards as a reload event.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorTotalChargeRightCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTCChildCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr os::Rect kTiers{0, 12, 290, 360};
// The 360 units of the table hold fewer than four such rows; further tiers are reached by
// scrolling.
constexpr double kTierHeight = 94;
constexpr char kTier[] = "KXTCChildCell";

}  // namespace

// The client is made on first use and then kept, so later claims from this row share it.
const std::shared_ptr<KXMVPropsGiftsViewModel>& KXPorTotalChargeRightCell::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    return viewModel_;
}

void KXPorTotalChargeRightCell::didCreate() {
    KXPorLevelRightCell::didCreate();
    const double s = kit::scaleOf(kit::Canvas::portrait);
    tableView_ = contentView()->add<TableView>(kTiers.scaled(s));
    tableView_->setRowHeight(kTierHeight * s);
    tableView_->registerCell<KXTCChildCell>(kTier);
    // Weak, because this row owns the table; strong pointers back would keep both alive for good.
    tableView_->setDataSource(std::weak_ptr<TableViewDataSource>(shared(this)));
    tableView_->setDelegate(std::weak_ptr<TableViewDelegate>(shared(this)));
}

void KXPorTotalChargeRightCell::bindViewWithPropsModel(const KXTotalChargeModel& model, int64_t index) {
    tcmodel_ = model;
    const auto& tabs = model.menu_info.list;
    // Cleared first, so a model without tabs leaves an empty table and not the tiers of the last
    // bind.
    listobj_ = {};
    listArray_.clear();
    if (!tabs.empty()) {
        // A negative index becomes huge through the cast and so picks the last tab, like one past
        // the end.
        const auto wanted = static_cast<std::size_t>(index);
        listobj_ = tabs[wanted < tabs.size() ? wanted : tabs.size() - 1];
        listArray_ = listobj_.list;
        // Only the copies in listArray_ get the tab's title; listobj_.list keeps its tiers as they
        // came.
        for (auto& tier : listArray_) tier.sendertitle = listobj_.title;
    }
    tableView_->reloadData();
}

ListCellPtr KXPorTotalChargeRightCell::cellForRow(TableView& table, IndexPath path) {
    const auto row = table.dequeue<KXTCChildCell>(kTier);
    const auto& tier = listArray_.at(path.row);
    row->binData(tier);
    // The tier is captured by value, so the handler doesn't depend on listArray_, which a new bind
    // replaces. Whatever the event's type, it counts as a claim.
    row->setEventHandlerBlock(weakAction(this, [this, tier](KXSubviewEventType, const os::Json&) { claim(tier); }));
    return row;
}

void KXPorTotalChargeRightCell::claim(const TCSBList& tier) {
    // The menu number is captured when the claim is sent, so the reload names that menu even if
    // the row has been bound to another model by then.
    claims_.claim(*viewModel(), userInfo(), tcmodel_.menu_id, listobj_.ID, tier.full_id,
                  weakAction(this, [this, menu = tcmodel_.menu_id] { sendEvent(KXSubviewEventType::reload, menu); }));
}

}  // namespace kx
