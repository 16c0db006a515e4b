#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVShopCoinModel.h"
#include "os/ui/Button.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"

namespace kx {

/// One step of the daily-welfare page's sign-in bar, in either layout: the gift picture on a caption
/// plate. Steps 0 to 2 are the day's sign-ins, step 3 the deluxe gift; the page binds the server's
/// state and the step tells the page how far the bar's fill should reach.
class KXDayChildBtn : public os::ui::Button {
public:
    /// The width, in design units, that the bar's fill should take.
    using ProgressBlock = std::function<void(double width)>;
    /// The fill's share of one sign-in: a third of the 265-unit track.
    static constexpr double kShare = 265.0 / 3;

    using Button::Button;

    void setGetProgressBlocks(ProgressBlock block) { getProgressBlocks_ = std::move(block); }
    const ProgressBlock& getProgressBlocks() const { return getProgressBlocks_; }
    void setCoinModel(std::optional<KXMVShopCoinModel> model) { coinModel_ = std::move(model); }
    /// None until the first binding.
    const std::optional<KXMVShopCoinModel>& coinModel() const { return coinModel_; }

    /// The look of `status` (0 locked, 1 takeable, 2 taken) at step `index`; another status leaves the
    /// step and the fill as they are.
    void getGiftStauts(int64_t status, unsigned index);

    const std::shared_ptr<os::ui::ImageView>& giftBg() const { return giftBg_; }
    const std::shared_ptr<os::ui::ImageView>& statusBg() const { return statusBg_; }
    const std::shared_ptr<os::ui::Label>& statusLabel() const { return statusLabel_; }

protected:
    void didCreate() override;

private:
    ProgressBlock getProgressBlocks_;
    std::optional<KXMVShopCoinModel> coinModel_;
    std::shared_ptr<os::ui::ImageView> giftBg_, statusBg_;
    std::shared_ptr<os::ui::Label> statusLabel_;
};

}  // namespace kx
