/*
 * Puts a bar of tab buttons over a table of tiers and fills both from the shared page's model. The
 * buttons are made once and reused: showTabs hands them the model's tabs and settles which one is
 * selected, then goes through tapTCPropsView, the same path as a user's tap. That method copies
 * the tab and its tiers into the state that the table, the claims and the countdown labels read.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTotalChargeCell.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTCChildCell.h"

namespace kx {

using namespace os::ui;

namespace {

enum class TotalChargeCellPart { rule, bar, tab, tiers };

// The tab part's x is the step from one button to the next, not an origin: the buttons start at 0,
// 78, 156 and so on.
const kit::Layout<TotalChargeCellPart> kTotalChargeCellLayout(
    kit::Canvas::landscape,
    {// From the title's left edge, 5 below it, to 65 short of the page's 545.
     {TotalChargeCellPart::rule, {{28, 93, 452, 25}}},
     {TotalChargeCellPart::bar, {{40, 120, 479, 23}}},
     {TotalChargeCellPart::tab, {{78, 0, 78, 23}}},
     // Under the bar, from the title line's x.
     {TotalChargeCellPart::tiers, {{20, 143, 460, 224}}}});

// This and the bar's content height are multiplied by scale() where they are used.
constexpr double kTierHeight = 94;
constexpr double kBarContentHeight = 28;
constexpr char kTier[] = "KXTCChildCell";

}  // namespace

void KXTotalChargeCell::didCreate() {
    KXTotalChargePage::didCreate();
    auto& content = *contentView();
    ruleLabel()->setFrame(kTotalChargeCellLayout[TotalChargeCellPart::rule].frame);
    scrollView_ = content.add<ScrollView>(kTotalChargeCellLayout[TotalChargeCellPart::bar].frame);
    const auto tab = kTotalChargeCellLayout[TotalChargeCellPart::tab];
    for (std::size_t i = 0; i < kTabs; ++i) {
        auto button = scrollView_->add<KXTCMenuBtn>(
            os::Rect{tab.frame.x * static_cast<double>(i), 0, tab.frame.width, tab.frame.height});
        button->setHidden(true);
        // Gives the first showTabs a selection to find, the first tab.
        button->setSelected(i == 0);
        // The button keeps this action, so a shared pointer to itself in it would never let it go.
        button->addAction(weakAction(this, [this, tapped = weak(button.get())] {
            if (const auto shown = tapped.lock()) tapTCPropsView(*shown);
        }));
        menuArray_.push_back(std::move(button));
    }
    tableView_ = content.add<TableView>(kTotalChargeCellLayout[TotalChargeCellPart::tiers].frame);
    tableView_->setRowHeight(kTierHeight * scale());
    tableView_->registerCell<KXTCChildCell>(kTier);
    tableView_->setDataSource(std::weak_ptr<TableViewDataSource>(shared(this)));
    tableView_->setDelegate(std::weak_ptr<TableViewDelegate>(shared(this)));
}

void KXTotalChargeCell::showContent(bool shown) {
    scrollView_->setHidden(!shown);
    tableView_->setHidden(!shown);
}

// Needs at least one tab, or shown - 1 would wrap; the base calls it only for a model with tabs.
void KXTotalChargeCell::showTabs() {
    const auto& tabs = tcmodel_.menu_info.list;
    const std::size_t shown = std::min(tabs.size(), kTabs);
    scrollView_->setContentSize(
        {kTotalChargeCellLayout[TotalChargeCellPart::tab].frame.x * static_cast<double>(tabs.size()),
         kBarContentHeight * scale()});
    // A tab that the new model lacks gives way to the last one.
    const auto selected = std::ranges::find_if(menuArray_, [](const auto& button) { return button->isSelected(); });
    std::size_t chosen = selected == menuArray_.end() ? 0 : static_cast<std::size_t>(selected - menuArray_.begin());
    // With the sixth tab selected (index 5) and a new model of three tabs, shown is 3 and the
    // choice falls to index 2.
    if (chosen >= shown) chosen = shown - 1;
    for (std::size_t i = 0; i < menuArray_.size(); ++i) {
        auto& button = *menuArray_[i];
        button.setHidden(i >= shown);
        if (i < shown) button.setModel(tabs[i]);
    }
    tapTCPropsView(*menuArray_[chosen]);
}

// Limited to the tabs that have a button, so one beyond the sixth starts no countdown.
std::vector<TCList> KXTotalChargeCell::countingTabs() const {
    const auto& tabs = tcmodel_.menu_info.list;
    return {tabs.begin(), tabs.begin() + static_cast<std::ptrdiff_t>(std::min(tabs.size(), kTabs))};
}

void KXTotalChargeCell::tapTCPropsView(KXTCMenuBtn& button) {
    for (const auto& each : menuArray_) each->setSelected(each.get() == &button);
    const auto& tab = button.model();
    ruleLabel()->setText(tab.content);
    selectList_ = tab;
    listArray_ = tab.list;
    // Only the copied tiers get the tab's title; the model's own stay as they came.
    for (auto& tier : listArray_) tier.sendertitle = tab.title;
    tableView_->reloadData();
    showMoney(tab);
}

ListCellPtr KXTotalChargeCell::cellForRow(TableView& table, IndexPath path) {
    const auto row = table.dequeue<KXTCChildCell>(kTier);
    const auto& tier = listArray_.at(path.row);
    row->binData(tier);
    // The tier and the tab's ID are copied, so the claim stays tied to what this row was bound to,
    // even if the selection changes before it is handled.
    row->setEventHandlerBlock(weakAction(this, [this, tier, tab = selectList_.ID](KXSubviewEventType, const os::Json&) {
        claim(tier, tab);
    }));
    return row;
}

}  // namespace kx
