#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXLotteryPage.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTurnTablePropsModel.h"

namespace kx {

/// Page 12, the welfare turntable, in either layout (`Base` is the layout's base page cell): eight
/// prizes around a rare one, the key badge with the draws left, the prize box with the event's title
/// and rules, and the single and five-draw buttons.
template <class Base>
class KXWelfareTurnTable : public KXLotteryPage<Base> {
public:
    using KXLotteryPage<Base>::KXLotteryPage;

    static constexpr char kMenu[] = "12";

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;
    void dayGiftImageClick() override { this->claimDayGift(model_); }

    const KXTurnTablePropsModel& model() const { return model_; }
    /// Landscape only; null in portrait.
    const std::shared_ptr<os::ui::ImageView>& advertBg() const { return advertBg_; }

protected:
    void didCreate() override;
    std::string drawUrl() const override { return "/getprop/welfare"; }
    int64_t resultType() const override { return 12; }
    std::string menuID() const override { return model_.menu_id; }
    std::optional<Items> centrePrize() const override { return model_.menu_info.rare_items; }

private:
    KXTurnTablePropsModel model_;
    std::shared_ptr<os::ui::ImageView> advertBg_;
};

}  // namespace kx
