/*
 * Runs the resource page's tabs and panel for both layouts. A binding fills the tabs from the
 * rows, then selects one through the same method a tap uses, so the panel is refreshed either way.
 * The selected row is kept as a copy, and the state button acts on that copy. Countdowns report
 * back through weak callbacks: a tick updates the panel, and the end asks the host for a reload.
 * Tabs and controls must be built before the first binding.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinet.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceBtn.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"
#include "os/foundation/Model.h"

namespace kx {

using namespace os::ui;

template <class Base>
void KXResourceCabinet<Base>::buildTabs(View& parent,
                                        const std::function<std::shared_ptr<KXResourceBtn>()>& makeTab,
                                        const std::function<os::Rect(std::size_t)>& frameOf) {
    for (std::size_t i = 0; i < kTabs; ++i) {
        auto tab = makeTab();
        parent.addSubview(tab);
        tab->setFrame(frameOf(i));
        tab->setHidden(true);
        tab->setSelected(i == 0);
        // The action is stored in the tab itself, so it holds the tab weakly; a strong pointer
        // would make the tab keep itself alive.
        tab->addAction(weakAction(this, [this, weakTab = weak(tab.get())] {
            if (const auto tapped = weakTab.lock()) tapResourcePropsView(tapped);
        }));
        welfarecellArray_.push_back(std::move(tab));
    }
}

template <class Base>
void KXResourceCabinet<Base>::buildControls(View& parent, kit::ImageFolder folder, double titleSize,
                                            double countSize) {
    // The font sizes come in design units and are scaled here for the canvas of the base page.
    const double s = kit::scaleOf(this->canvas());
    controls_.build(parent, folder, Font::named("FZCuYuan-M03S", titleSize * s),
                    Font::named("FZCuYuan-M03S", countSize * s),
                    weakAction(this, &KXResourceCabinet::stateBtnClick));
}

template <class Base>
void KXResourceCabinet<Base>::bindCabinet(const std::string& event, const KXPropsPageCell::MDict& data) {
    if (event != resource::kCabinetMenu) return;
    model_ = KXPropsPageCell::pageModel<KXResourcesPropsModel>(data, event);
    this->bindDayGift(model_);
    const auto& rows = model_.menu_info.list;
    // With no rows, or with more than four, the placeholder replaces the panel; a list of five is
    // not cut to four.
    const bool shows = !rows.empty() && rows.size() <= kTabs;
    this->nosetLabel()->setHidden(shows);
    showPanel(shows);
    if (!shows) {
        for (const auto& tab : welfarecellArray_) tab->setHidden(true);
        timecellArray_.clear();
        return;
    }

    // A selected tab past the rows gives way to the first, so that the panel shows a listed row.
    const auto selected =
        std::ranges::find_if(welfarecellArray_, [](const auto& tab) { return tab->isSelected(); });
    // Selected tab 3 with two rows falls back to tab 0, since 3 < 2 fails. With no tab selected
    // the search ends at index 4, which is never below a row count of at most 4, so that also
    // gives tab 0.
    const auto selectedIndex = static_cast<std::size_t>(selected - welfarecellArray_.begin());
    std::vector<std::shared_ptr<KXResourceBtn>> pending;
    for (std::size_t i = 0; i < kTabs; ++i) {
        const auto& tab = welfarecellArray_[i];
        tab->setHidden(i >= rows.size());
        if (i >= rows.size()) continue;
        tab->setModel(rows[i]);
        if (resource::isFreeActivationPending(rows[i])) pending.push_back(tab);
    }
    // Selecting comes before the countdowns start, so that a tick finds the selection settled and
    // the controls already set up for the new row.
    tapResourcePropsView(welfarecellArray_[selectedIndex < rows.size() ? selectedIndex : 0]);
    timecellArray_ = std::move(pending);
    for (const auto& tab : timecellArray_) startCountdown(tab);
}

// The callback for the end takes its own copy of the row's ID, so binding another row to the tab
// later does not change the ID that is sent.
template <class Base>
void KXResourceCabinet<Base>::startCountdown(const std::shared_ptr<KXResourceBtn>& tab) {
    const auto& row = tab->model();
    KXMVCountdown::shareInstance().time(
        static_cast<double>(row.free_times),
        weakAction(this,
                   [this, weakTab = weak(tab.get())](double remaining) {
                       const auto ticking = weakTab.lock();
                       if (ticking && ticking->isSelected()) controls_.showCountdown(remaining);
                   }),
        weakAction(this, [this, id = row.ID](
                             const std::string&) { this->sendEvent(KXSubviewEventType::reload, id); }),
        resource::countdownKey(resource::kCabinetMenu, row));
}

template <class Base>
void KXResourceCabinet<Base>::tapResourcePropsView(const std::shared_ptr<KXResourceBtn>& tab) {
    // Runs while the old tab is still marked selected, so a derived cabinet can compare the two.
    willSelect(*tab);
    for (const auto& each : welfarecellArray_) each->setSelected(each == tab);
    selectmodel_ = tab->model();
    showRow(selectmodel_);
    controls_.show(selectmodel_, places(), [](std::string_view text) { return AttributedText(text); });
}

template <class Base>
void KXResourceCabinet<Base>::stateBtnClick() {
    switch (controls_.action()) {
        case resource::Action::claim:
            resource::claimRow(*this, model_.menu_id, selectmodel_, resource::kCabinetClaimPath);
            break;
        case resource::Action::buy:
            this->sendEvent(KXSubviewEventType::buy, os::model::toJson(selectmodel_));
            break;
        case resource::Action::none:
            break;
    }
}

// The template's bodies are in this file, so a cabinet on another base page needs its own line
// here to link.
template class KXResourceCabinet<KXPropsRightBaseCell>;
template class KXResourceCabinet<KXPorContentMallCell>;

}  // namespace kx
