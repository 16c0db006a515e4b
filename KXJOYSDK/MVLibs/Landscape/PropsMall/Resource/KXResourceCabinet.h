#pragma once

#include <memory>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceBtn.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceParts.h"
#include "os/ui/ImageView.h"

namespace kx {

/// What the two resource cabinets share: up to four tabs, one per row of menu 11, and a panel that shows
/// the selected row with the buttons of its look. A binding shows as many tabs as rows and re-selects
/// the selected tab, or tab 0 when the rows no longer reach it; the rows whose free activation is
/// pending count down under "11-<ID><title>", and only the selected tab's countdown writes its time.
template <class Base>
class KXResourceCabinet : public Base {
public:
    static constexpr std::size_t kTabs = 4;

    void tapResourcePropsView(const std::shared_ptr<KXResourceBtn>& tab);
    void stateBtnClick();
    void dayGiftImageClick() override { this->claimDayGift(model_); }

    const std::vector<std::shared_ptr<KXResourceBtn>>& welfarecellArray() const { return welfarecellArray_; }
    const std::vector<std::shared_ptr<KXResourceBtn>>& timecellArray() const { return timecellArray_; }
    const RPList& selectmodel() const { return selectmodel_; }
    const KXResourcesPropsModel& model() const { return model_; }
    const std::shared_ptr<os::ui::ImageView>& descBg() const { return descBg_; }
    const std::shared_ptr<os::ui::Button>& stateBtn() const { return controls_.stateBtn; }
    const std::shared_ptr<os::ui::Button>& disableBtn() const { return controls_.disableBtn; }
    const std::shared_ptr<os::ui::Label>& countLabel() const { return controls_.countLabel; }

protected:
    using Base::Base;

    /// Makes the four tabs in `parent`, hidden, with tab 0 selected.
    void buildTabs(os::ui::View& parent, const std::function<std::shared_ptr<KXResourceBtn>()>& makeTab,
                   const std::function<os::Rect(std::size_t)>& frameOf);
    /// Makes the buttons and the countdown in `parent`; sizes in design units.
    void buildControls(os::ui::View& parent, kit::ImageFolder folder, double titleSize, double countSize);

    void bindCabinet(const std::string& event, const KXPropsPageCell::MDict& data);

    /// Shows or hides the panel (and what else stands for it) when the binding has rows for it or not.
    virtual void showPanel(bool shown) = 0;
    /// The selected row's own views: rule, picture, name, items.
    virtual void showRow(const RPList& row) = 0;
    /// The places of the buttons, in the points of their parent.
    virtual resource::StateControls::Places places() const = 0;
    /// Called before a tab is selected.
    virtual void willSelect(const KXResourceBtn& /*tab*/) {}

    std::shared_ptr<os::ui::ImageView> descBg_;
    resource::StateControls controls_;

private:
    void startCountdown(const std::shared_ptr<KXResourceBtn>& tab);

    std::vector<std::shared_ptr<KXResourceBtn>> welfarecellArray_, timecellArray_;
    RPList selectmodel_;
    KXResourcesPropsModel model_;
};

}  // namespace kx
