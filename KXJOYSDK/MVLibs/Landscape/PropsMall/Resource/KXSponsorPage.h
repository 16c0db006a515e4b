#pragma once

#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXResourcesPropsModel.h"

namespace kx {

/// What both sponsor pages (menu 14) share: at every bind they ask for the role's privilege list and
/// show the items it names, in its order; a card's claim goes to "/getprop/supportpower", its purchase
/// is event 7 and every other word of a card is event 1.
template <class Base>
class KXSponsorPage : public Base {
public:
    void dayGiftImageClick() override { this->claimDayGift(model_); }
    const KXResourcesPropsModel& model() const { return model_; }

protected:
    using Base::Base;

    /// Keeps the model, binds the daily gift and asks for the privilege list.
    void bindSponsor(const std::string& event, const KXPropsPageCell::MDict& data, std::size_t limit);
    /// The items of the last privilege answer: bind them, or show the empty notice when there are none.
    virtual void showItems(std::vector<RPList> items) = 0;
    /// Gives a card its three actions, which hold the page weakly.
    template <class Card>
    void connect(Card& card) {
        card.setEventpropsBlock(os::ui::weakAction(this, &KXSponsorPage::claim));
        card.setEventbuypropsBlock(os::ui::weakAction(this, [this](const RPList& item) {
            this->sendEvent(KXSubviewEventType::buy, os::model::toJson(item));
        }));
        card.setEventHandlerBlock(os::ui::weakAction(this, [this](KXSubviewEventType, const os::Json&) {
            this->sendEvent(KXSubviewEventType::reload, model_.menu_id);
        }));
    }

private:
    void claim(const RPList& item);

    KXResourcesPropsModel model_;
};

}  // namespace kx
