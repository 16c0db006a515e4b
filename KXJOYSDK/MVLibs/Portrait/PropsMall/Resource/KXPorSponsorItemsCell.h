#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorCard.h"
#include "os/ui/TableView.h"

namespace kx {

/// A row of the portrait sponsor page's table, 296 x 120 units: the landscape card laid out sideways,
/// name and picture on the left, rewards in the middle, the controls of its state on the right.
class KXPorSponsorItemsCell : public KXSponsorCard<os::ui::TableViewCell> {
public:
    using KXSponsorCard::KXSponsorCard;

    void bindWithModel(const RPList& item) { bindCard(item); }

    const std::shared_ptr<os::ui::ImageView>& propsNameBg() const { return propsNameBg_; }
    const std::shared_ptr<os::ui::ImageView>& propsImgBg() const { return propsImgBg_; }

protected:
    void didCreate() override;
    resource::StateControls::Places places() const override;

private:
    std::shared_ptr<os::ui::ImageView> propsNameBg_, propsImgBg_;
};

}  // namespace kx
