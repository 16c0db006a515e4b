#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXLotteryPage.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXSuperTurnTableModel.h"

namespace kx {

/// Page 13, the super turntable, in either layout (`Base` is the layout's base page cell): the welfare
/// turntable's wheel, badge, prize box and draws, and a bar of the draws made towards an extra prize,
/// whose icon at the bar's end claims it (across the bar in landscape, up it in portrait).
template <class Base>
class KXSuperTurnTable : public KXLotteryPage<Base> {
public:
    using KXLotteryPage<Base>::KXLotteryPage;

    static constexpr char kMenu[] = "13";

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;
    void dayGiftImageClick() override;
    /// Claims the extra prize; the server decides.
    void tapCenterGift();

    const KXSuperTurnTableModel& model() const { return model_; }
    const std::shared_ptr<os::ui::ImageView>& progressBg() const { return progressBg_; }
    const std::shared_ptr<os::ui::ImageView>& progress() const { return progress_; }
    const std::shared_ptr<os::ui::Label>& progressLabel() const { return progressLabel_; }
    const std::shared_ptr<os::ui::ImageView>& centerGift() const { return centerGift_; }

protected:
    void didCreate() override;
    std::string drawUrl() const override { return "/getprop/superwelfare"; }
    int64_t resultType() const override { return 13; }
    std::string menuID() const override { return model_.menu_id; }
    std::optional<Items> centrePrize() const override { return model_.menu_info.select_extra_items; }

private:
    void bindProgress();

    KXSuperTurnTableModel model_;
    std::shared_ptr<os::ui::ImageView> progressBg_, progress_, centerGift_;
    std::shared_ptr<os::ui::Label> progressLabel_;
};

}  // namespace kx
