#pragma once

#include <map>
#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTotalChargeModel.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"

namespace kx {

/// What both cumulative-recharge pages of menu 6 share (`KXTotalChargeCell`, `KXPorTotalChargeCell`):
/// the tabs of the model, the amount recharged in the shown tab, the countdown of each tab to its
/// activity's end ("活动结束：…", keys "6-…", started once per bind; the end reloads the page), and
/// the claims of the tiers. The layouts choose and show the tab.
template <class Base>
class KXTotalChargePage : public Base {
public:
    static constexpr char kMenu[] = "6";

    using Base::Base;
    using Base::binDataWithEvent;

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;
    void dayGiftImageClick() override { this->claimDayGift(tcmodel_); }

    /// "累计充值：300元", the amount and "元" in red.
    static os::ui::AttributedText moneyText(const std::string& totalMoney, const os::ui::Font& font);
    /// "活动结束：…", from the time on in red.
    static os::ui::AttributedText countText(double seconds, const os::ui::Font& font);

    const KXTotalChargeModel& tcmodel() const { return tcmodel_; }
    const std::shared_ptr<os::ui::ImageView>& moneyBg() const { return moneyBg_; }
    const std::shared_ptr<os::ui::Label>& moneyLabel() const { return moneyLabel_; }
    const std::shared_ptr<os::ui::ImageView>& countBg() const { return countBg_; }
    const std::shared_ptr<os::ui::Label>& countLabel() const { return countLabel_; }
    bool isClaiming(const std::string& tabID, const std::string& fullID) const {
        return claims_.isClaiming(tabID, fullID);
    }

protected:
    void didCreate() override;

    /// Shows or hides the layout's tab chooser and tiers.
    virtual void showContent(bool shown) = 0;
    /// Picks and shows a tab of a model that has tabs.
    virtual void showTabs() = 0;
    /// The `ID` of the tab on show.
    virtual std::string shownTab() const = 0;
    virtual std::string countdownKey(const TCList& tab) const = 0;
    /// The tabs that count down.
    virtual std::vector<TCList> countingTabs() const { return tcmodel_.menu_info.list; }
    /// Event 1's object when the tab's countdown ends.
    virtual std::string endObject(const TCList& tab) const = 0;

    /// The amount and the countdown of the tab now shown.
    void showMoney(const TCList& tab);
    /// Claims a tier of the tab `tabID`.
    void claim(const TCSBList& tier, const std::string& tabID);

    KXTotalChargeModel tcmodel_;

private:
    void startCountdowns();

    std::shared_ptr<os::ui::ImageView> moneyBg_, countBg_;
    std::shared_ptr<os::ui::Label> moneyLabel_, countLabel_;
    os::ui::Font font_;
    /// The last time shown for each tab, so that a switch shows the new tab's time at once.
    std::map<std::string, os::ui::AttributedText> counts_;
    giftpage::TierClaims claims_;
};

}  // namespace kx
