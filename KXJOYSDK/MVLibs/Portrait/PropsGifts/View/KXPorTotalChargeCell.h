#pragma once

#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTotalChargePage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeMenuController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeRightVc.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

namespace kx {

/// The portrait cumulative-recharge page, menu 6: the level menu of the tabs beside the level table
/// with the shown tab's tiers. The tab is the bound sub-page, the last tab when there is no such tab;
/// a pick in the menu tells the container through the select block.
class KXPorTotalChargeCell : public KXTotalChargePage<KXPorContentGiftCell> {
public:
    using KXTotalChargePage::KXTotalChargePage;

    /// Shows the tab's rules, amount and time.
    void switchingData(const TCList& tab);

    const TCList& listModel() const { return listModel_; }
    int64_t currentindex() const { return currentindex_; }
    const std::shared_ptr<KXPorPrivilegeMenuController>& propsMenuVC() const { return propsMenuVC_; }
    const std::shared_ptr<KXPorPrivilegeRightVc>& rightDataVC() const { return rightDataVC_; }
    const std::shared_ptr<os::ui::ImageView>& contentBg() const { return contentBg_; }

protected:
    void didCreate() override;
    void showContent(bool shown) override { contentBg_->setHidden(!shown); }
    void showTabs() override;
    std::string shownTab() const override { return listModel_.ID; }
    std::string countdownKey(const TCList& tab) const override { return std::string(kMenu) + "-" + tab.title + tab.ID; }
    std::string endObject(const TCList&) const override { return listModel_.ID; }

private:
    void menuPicked(int64_t row);

    TCList listModel_;
    int64_t currentindex_ = 0;
    std::shared_ptr<KXPorPrivilegeMenuController> propsMenuVC_;
    std::shared_ptr<KXPorPrivilegeRightVc> rightDataVC_;
    std::shared_ptr<os::ui::ImageView> contentBg_;
    std::shared_ptr<os::ui::View> menuHolder_;
};

}  // namespace kx
