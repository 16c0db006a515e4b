#pragma once

#include <functional>
#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceParts.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "os/ui/ImageView.h"

namespace kx {

/// What the landscape sponsor card and the portrait sponsor row share: binding an item, its reward
/// texts, its free-activation countdown "14-<ID><title>" and what a tap on its action button does. The
/// twins build the views and give the places of the buttons.
template <class Base>
class KXSponsorCard : public Base {
public:
    using ItemBlock = std::function<void(const RPList& item)>;

    /// Claims the item.
    void setEventpropsBlock(ItemBlock block) { eventpropsBlock_ = std::move(block); }
    /// Buys the item.
    void setEventbuypropsBlock(ItemBlock block) { eventbuypropsBlock_ = std::move(block); }
    /// Raised with 1 and the item's ID when its free activation is due.
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }

    const RPList& model() const { return model_; }
    void stateBtnClick();

    const std::shared_ptr<os::ui::ImageView>& descBg() const { return descBg_; }
    const std::shared_ptr<os::ui::ImageView>& propsImg() const { return propsImg_; }
    const std::shared_ptr<os::ui::Label>& propsName() const { return propsName_; }
    const std::shared_ptr<os::ui::Label>& ruleContent() const { return ruleContent_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return lists_.scrollView; }
    const std::shared_ptr<os::ui::Label>& getnowTitle() const { return lists_.getnowTitle; }
    const std::shared_ptr<os::ui::Label>& getnowDesc() const { return lists_.getnowDesc; }
    const std::shared_ptr<os::ui::Label>& getdayTitle() const { return lists_.getdayTitle; }
    const std::shared_ptr<os::ui::Label>& getdayDesc() const { return lists_.getdayDesc; }
    const std::shared_ptr<os::ui::Button>& stateBtn() const { return controls_.stateBtn; }
    const std::shared_ptr<os::ui::Button>& disableBtn() const { return controls_.disableBtn; }
    const std::shared_ptr<os::ui::Label>& countLabel() const { return controls_.countLabel; }

protected:
    using Base::Base;

    void bindCard(const RPList& item);
    /// Makes the buttons and the countdown in `descBg_`, with the fonts of `titleSize` design units.
    void buildControls(double scale, double titleSize);
    /// Makes the reward lists in `descBg_`, in the area's place, headings and lines as these say.
    void buildLists(const kit::Placed& area, const kit::Placed& heading, const kit::Placed& line);
    virtual resource::StateControls::Places places() const = 0;

    std::shared_ptr<os::ui::ImageView> descBg_, propsImg_;
    std::shared_ptr<os::ui::Label> propsName_, ruleContent_;
    resource::RewardLists lists_;
    resource::StateControls controls_;

private:
    void startCountdown();
    os::ui::AttributedText stateTitle(std::string_view text) const;

    RPList model_;
    ItemBlock eventpropsBlock_, eventbuypropsBlock_;
    KXEventHandlerBlock eventHandlerBlock_;
    os::ui::Font titleFont_;
};

}  // namespace kx
