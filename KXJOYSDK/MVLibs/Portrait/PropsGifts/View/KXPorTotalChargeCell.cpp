/*
 * Runs the portrait cumulative-recharge page: a menu of tabs and a table for the chosen tab, side
 * by side in one panel. A bind enters through showTabs and a tap through menuPicked; both set
 * currentindex_ and listModel_, refresh the header through switchingData and rebind the table from
 * the model already held. The overrides in the header answer from listModel_, so it has to be
 * current before anything is shown.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorTotalChargeCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Canvas.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PorTotalChargePart { rule, panel, menu, menuMask, table };

const kit::Layout<PorTotalChargePart> kPorTotalChargeLayout(
    kit::Canvas::portrait,
    {{PorTotalChargePart::rule, {{30, 57, 200, 40}}},
     {PorTotalChargePart::panel,
      {{25, 95, 320, 378}, {.backgroundImage = "KXJOYSDK.bundle/portrait/bg_privilegift"}}},
     // Inside the panel.
     {PorTotalChargePart::menu, {{3, 3, 43, 378}}},
     {PorTotalChargePart::menuMask, {{0, 0, 43, 372}}},
     {PorTotalChargePart::table, {{45, 0, 275, 378}}}});

constexpr double kMenuCorner = 22;

}  // namespace

void KXPorTotalChargeCell::didCreate() {
    KXTotalChargePage::didCreate();
    // The base's didCreate has to come first, as it provides the label that is moved here.
    ruleLabel()->setFrame(kPorTotalChargeLayout[PorTotalChargePart::rule].frame);
    contentBg_ = kit::image(*contentView(), kPorTotalChargeLayout[PorTotalChargePart::panel]);
    contentBg_->setUserInteractionEnabled(true);

    auto panes = makeLevelPanes(*contentBg_, kPorTotalChargeLayout[PorTotalChargePart::menu].frame,
                                kPorTotalChargeLayout[PorTotalChargePart::menuMask].frame,
                                kMenuCorner * scale(), kPorTotalChargeLayout[PorTotalChargePart::table].frame,
                                weakAction(this, &KXPorTotalChargeCell::menuPicked),
                                weakAction(this, [this](KXSubviewEventType type, const os::Json& object) {
                                    // The table's events are passed on as this page's own.
                                    sendEvent(type, object);
                                }));
    menuHolder_ = std::move(panes.menuHolder);
    propsMenuVC_ = std::move(panes.menu);
    rightDataVC_ = std::move(panes.table);
}

// Needs a model with at least one tab, since the fallback is the index before the end.
void KXPorTotalChargeCell::showTabs() {
    const auto& tabs = tcmodel_.menu_info.list;
    const auto asked = subViewIndex();
    // The cast turns a negative sub-page into a huge number, so it falls to the last tab as well:
    // with three tabs, 1 stays 1, while 5 and -1 both become 2.
    const auto wanted = static_cast<std::size_t>(asked);
    // A sub-page that the new model lacks gives way to the last tab, which the container then keeps.
    currentindex_ = static_cast<int64_t>(wanted < tabs.size() ? wanted : tabs.size() - 1);
    if (currentindex_ != asked)
        os::dispatch::mainQueue().async(weakAction(this, [this, index = currentindex_] {
            // Runs after this bind has returned and reports the index captured then, even if
            // another tab has been picked in the meantime.
            if (selectBlock()) selectBlock()(index);
        }));
    // Stored before switchingData because shownTab() and endObject() read the tab from here, the
    // latter without looking at its argument.
    listModel_ = tabs[static_cast<std::size_t>(currentindex_)];
    switchingData(listModel_);
    const auto type = os::text::integerValue(tcmodel_.menu_id);
    propsMenuVC_->setDataType(type);
    // The menu gets the settled index, not the one asked for, so its selected row agrees with the
    // table.
    propsMenuVC_->setTotalChargeModel(tcmodel_, currentindex_);
    rightDataVC_->setUserInfo(userInfo());
    rightDataVC_->bindViewWithPropsModel(tcmodel_, type, currentindex_);
}

void KXPorTotalChargeCell::switchingData(const TCList& tab) {
    ruleLabel()->setAttributedText(KXMVDataFormat::attContentText(tab.content));
    showMoney(tab);
}

// The menu itself isn't updated, as the pick came from it. A row outside the list is dropped
// before any state changes.
void KXPorTotalChargeCell::menuPicked(int64_t row) {
    const auto& tabs = tcmodel_.menu_info.list;
    if (row < 0 || static_cast<std::size_t>(row) >= tabs.size()) return;
    currentindex_ = row;
    listModel_ = tabs[static_cast<std::size_t>(row)];
    switchingData(listModel_);
    rightDataVC_->setUserInfo(userInfo());
    rightDataVC_->bindViewWithPropsModel(tcmodel_, os::text::integerValue(tcmodel_.menu_id), row);
    // Direct, not queued as in showTabs, and last, so the container is told once the tab is on
    // show.
    if (selectBlock()) selectBlock()(row);
}

}  // namespace kx
