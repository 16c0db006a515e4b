#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVLuckFlopModel.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The lucky-card page of menu 19 in both layouts (`KXMVLuckyCardCell`, `KXMVPorLuckyCardCell`): the
/// token counts, the platinum and the supreme card to choose from, the prizes of both, the prize of
/// the chosen run and its three-step bar. Start opens the card game for the chosen kind, or the token
/// pop-up when there are neither tokens nor a run of that kind. A run of one kind locks the choice.
/// The page requests nothing itself: a bought token good goes up as event 0, and each guess answer and
/// token claim as event 1. It shows no daily gift.
template <class Base>
class KXLuckyCardPage : public Base {
public:
    static constexpr char kMenu[] = "19";
    static constexpr char kPlatinumTokens[] = "白金令牌";
    static constexpr char kSupremeTokens[] = "至尊令牌";

    using Base::Base;
    using Base::binDataWithEvent;

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;

    /// Either card button. A card locked by the other kind's run does nothing; the chosen one starts.
    void cardButtonClick(const std::shared_ptr<os::ui::Button>& card);
    void startButtonClick();
    /// Opens the token pop-up.
    void buyButtonClick();
    void rulebuttonClick();
    /// Makes `card` the chosen one (any button but the platinum one is the supreme card).
    void setSelectButtons(const std::shared_ptr<os::ui::Button>& card);
    /// Sends event 0 for one token good.
    void buyWithListModel(const LFList& good);
    /// What a buy button of the token pop-up orders: its first matching good.
    void buyIndex(int64_t index);

    const KXMVLuckFlopModel& model() const { return model_; }
    int64_t isChoosebj() const { return isChoosebj_; }
    int64_t isChoosezz() const { return isChoosezz_; }

    const std::shared_ptr<os::ui::Button>& baijinButton() const { return baijinButton_; }
    const std::shared_ptr<os::ui::Button>& zhizunButton() const { return zhizunButton_; }
    const std::shared_ptr<os::ui::Button>& startBtn() const { return startBtn_; }
    const std::shared_ptr<os::ui::Button>& buyButton() const { return buyButton_; }
    const std::shared_ptr<os::ui::Button>& ruleBtn() const { return ruleBtn_; }
    const std::shared_ptr<os::ui::Label>& baijinLabel() const { return baijinLabel_; }
    const std::shared_ptr<os::ui::Label>& zhizunLabel() const { return zhizunLabel_; }
    const std::shared_ptr<os::ui::ImageView>& baijinChooseImage() const { return baijinChooseImage_; }
    const std::shared_ptr<os::ui::ImageView>& zhizunChooseImage() const { return zhizunChooseImage_; }
    const std::shared_ptr<os::ui::ImageView>& baijinpointImage() const { return baijinpointImage_; }
    const std::shared_ptr<os::ui::ImageView>& zhizunpointImage() const { return zhizunpointImage_; }
    const std::shared_ptr<os::ui::ImageView>& giftItemBg() const { return giftItemBg_; }
    const std::shared_ptr<os::ui::ImageView>& progressBg() const { return progressBg_; }
    const std::shared_ptr<os::ui::ImageView>& progressImg() const { return progressImg_; }
    const std::shared_ptr<KXMVPropsButton>& fixBtn() const { return fixBtn_; }

protected:
    void didCreate() override;

private:
    bool platinumChosen() const { return isChoosebj_ == 1; }
    void showCounts(int64_t platinum, int64_t supreme);
    void showPrizes();
    void animatePointers();
    void openGame();

    KXMVLuckFlopModel model_;
    int64_t isChoosebj_ = 1, isChoosezz_ = 0;
    std::shared_ptr<os::ui::Button> baijinButton_, zhizunButton_, startBtn_, buyButton_, ruleBtn_;
    std::shared_ptr<os::ui::Label> baijinLabel_, zhizunLabel_;
    std::shared_ptr<os::ui::ImageView> baijinChooseImage_, zhizunChooseImage_, baijinpointImage_,
        zhizunpointImage_, giftItemBg_, progressBg_, progressImg_;
    std::shared_ptr<KXMVPropsButton> fixBtn_;
};

}  // namespace kx
