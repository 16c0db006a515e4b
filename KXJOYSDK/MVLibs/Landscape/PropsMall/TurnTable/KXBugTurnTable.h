#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTablePage.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXBugTurnTableModel.h"
#include "os/ui/ImageView.h"
#include "os/ui/ScrollView.h"

namespace kx {

/// Page 15, the online-time turntable, in either layout (`Base` is the layout's base page cell): eight
/// prizes around a rare one, the draws left, one draw button, and the online-time rules that grant
/// draws. A result shows one tile per unit won; closing it runs the mail bar, and "再抽一次" draws
/// again. The daily-gift corner always shows claimed.
template <class Base>
class KXBugTurnTable : public KXTurnTablePage<Base> {
public:
    using KXTurnTablePage<Base>::KXTurnTablePage;

    static constexpr char kMenu[] = "15";
    static constexpr char kTips[] = "每隔15秒系统将为您自动领取一次奖励\n请注意查收邮件";
    static constexpr char kMailTips[] = "邮件发送中...";

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;

    /// The draw button's action.
    void lotteryBtnClick();
    /// The rare prize's tooltip.
    void tapCenterImg();

    const KXBugTurnTableModel& model() const { return model_; }
    const std::shared_ptr<KXTurnTableGiftView>& popView() const { return popView_; }
    const std::shared_ptr<os::ui::ImageView>& turnableBg() const { return turnableBg_; }
    const std::shared_ptr<os::ui::Label>& welfare_nums() const override { return welfare_nums_; }
    const std::shared_ptr<os::ui::ImageView>& buggiftBg() const { return buggiftBg_; }
    const std::shared_ptr<os::ui::Label>& bugGiftTitle() const { return bugGiftTitle_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::ImageView>& mailBg() const { return mailBg_; }
    const std::shared_ptr<os::ui::ImageView>& progressBg() const { return progressBg_; }
    const std::shared_ptr<os::ui::Label>& mailTips() const { return mailTips_; }
    const std::shared_ptr<os::ui::Button>& lotteryBtn() const { return lotteryBtn_; }
    std::vector<std::shared_ptr<os::ui::Button>> drawButtons() const override { return {lotteryBtn_}; }
    const std::shared_ptr<os::ui::ImageView>& centerImg() const override { return centerImg_; }
    /// Landscape only; null in portrait.
    const std::shared_ptr<os::ui::Label>& topTipRuleLabel() const { return topTipRuleLabel_; }

protected:
    void didCreate() override;

private:
    void setShown(bool shown);
    void setDrawEnabled(bool enabled);
    void loadlotteryActionData();
    void lotteryAction();
    void endOfRun();
    void animationMail(int runs);

    KXBugTurnTableModel model_;
    std::shared_ptr<KXTurnTableGiftView> popView_;
    std::shared_ptr<os::ui::ImageView> turnableBg_, welfare_numsBg_, buggiftBg_, mailBg_, progressBg_,
        centerMasking_, centerPropsBg_, centerImg_;
    std::shared_ptr<os::ui::Label> welfare_nums_, bugGiftTitle_, bugGiftTips_, mailTips_, topTipRuleLabel_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::Button> lotteryBtn_;
};

}  // namespace kx
