#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorCard.h"

namespace kx {

/// A card of the landscape sponsor page, 108 x 226 units: the item's name, rule and picture, its
/// rewards in a scroll area, and the controls of its state along the bottom. Made with its frame.
class KXSponsorItemsView : public KXSponsorCard<os::ui::View> {
public:
    using KXSponsorCard::KXSponsorCard;

    void setModel(const RPList& item) { bindCard(item); }

protected:
    void didCreate() override;
    resource::StateControls::Places places() const override;
};

}  // namespace kx
