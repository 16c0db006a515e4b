#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXInfiniteCoinRain.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXInfiniteTurn.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVInfiniteBtn.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVInfiniteRechargeModel.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The unlimited-recharge page of menu 20 in both layouts (`KXMVInfiniteRechargeCell`,
/// `KXMVPorInfiniteRechargeCell`): the amounts as tiles, the selected one with a glow and a pointer, the
/// chances left with a plus button, the bar and the rules. A tap on the selected tile plays one turn
/// (KXInfiniteTurn.h): the tip, "/infinitebrush/start", the countdown "InfiniteRecharge", five seconds
/// of taps under a coin rain, "/infinitebrush/end" with the count, and the won amount. With no chance
/// left the tap opens the chances pop-up. Once the taps have begun, the end and its result outlive the
/// page's showing. It sends event 1 with "20" after a start and after a claim of chances.
template <class Base>
class KXInfiniteRechargePage : public Base {
public:
    static constexpr char kMenu[] = "20";
    static constexpr char kCountdownKey[] = "InfiniteRecharge";
    static constexpr char kTipText[] = "倒计时5秒之后, 点击充值档位5秒, 确认是否开始! ";

    using Base::Base;
    using Base::binDataWithEvent;

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;

    /// The selected tile's tap, in either layout.
    void buttonClick();
    void rulebuttonClick();
    void buyButtonClick();

    const KXMVInfiniteRechargeModel& model() const { return model_; }
    const infinite::TurnState& turn() const { return turn_; }
    /// The tap target of the selected tile: the tile in landscape, a clear area over it in portrait.
    const std::shared_ptr<os::ui::View>& selectedBtn() const { return selectedBtn_; }
    const std::shared_ptr<os::ui::View>& propView() const { return propView_; }
    const std::shared_ptr<os::ui::Label>& countLabel() const { return countLabel_; }
    const std::shared_ptr<os::ui::Button>& buyButton() const { return buyButton_; }
    const std::shared_ptr<os::ui::Button>& ruleBtn() const { return ruleBtn_; }
    const std::shared_ptr<os::ui::ImageView>& progressBg() const { return progressBg_; }
    const std::shared_ptr<os::ui::ImageView>& progressImg() const { return progressImg_; }
    const std::shared_ptr<os::ui::ImageView>& startImg() const { return startImg_; }
    const std::shared_ptr<os::ui::ImageView>& tipsImg() const { return tipsImg_; }
    const std::shared_ptr<os::ui::ImageView>& pointImg() const { return pointImg_; }
    KXInfiniteCoinRain& coinRain() { return *coinRain_; }

protected:
    void didCreate() override;

private:
    void showTiles();
    void handle(const infinite::TurnEvent& event);
    void perform(const infinite::TurnAction& action);
    void showTip();
    void sendStart();
    void startCountdown();
    void startTapping();
    void countTap(int64_t process);
    void sendEnd(const std::string& remark);
    void showResult(const std::string& amount);
    void endTurn();
    void showProgress(int64_t process);
    void lockTapTarget();

    KXMVInfiniteRechargeModel model_;
    infinite::TurnState turn_;
    std::shared_ptr<os::ui::View> selectedBtn_, propView_;
    std::shared_ptr<os::ui::ImageView> countsBgView_, countsIcon_, progressBg_, progressImg_, startImg_, tipsImg_,
        pointImg_;
    std::shared_ptr<os::ui::Label> countLabel_;
    std::shared_ptr<os::ui::Button> buyButton_, ruleBtn_;
    std::shared_ptr<KXInfiniteCoinRain> coinRain_;
    /// The page itself, from the taps until the turn is over.
    std::shared_ptr<KXInfiniteRechargePage> keeper_;
};

}  // namespace kx
