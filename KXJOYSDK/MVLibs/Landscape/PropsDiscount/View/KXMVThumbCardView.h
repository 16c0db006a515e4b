#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The card-guessing game over the whole window, in either orientation. It shows which of two cards
/// carries the prize, turns both down, shuffles them and takes one pick; the server alone decides the
/// outcome. Every step runs on the main queue on a timeline: the reveal 0.5 s after `show`, the backs
/// 0.5 s later, the shuffle 0.5 s after that, the cards tappable 2.5 s into the shuffle. A pick locks
/// both cards until the next shuffle (or until the pick fails), so that one round spends one guess; the
/// answer turns the picked card, the banner and its button come 1.5 s later, and a win's items 3 s
/// later in the reward pop-up, which is shown even when the game was closed by then. A tap above or
/// below the cards closes the game.
class KXMVThumbCardView : public KXMVDialogView {
public:
    static constexpr int64_t kPlatinum = 1;
    static constexpr char kPlayAgain[] = "继续翻牌";
    static constexpr char kStartOver[] = "重新开始";

    void setUserInfo(KXJSuperRoleModel userInfo) { userInfo_ = std::move(userInfo); }
    void setViewModel(std::shared_ptr<KXMVPropsGiftsViewModel> viewModel) {
        viewModel_ = std::move(viewModel);
    }
    void setBj_progress_bar(int64_t value) { bj_progress_bar_ = value; }
    void setZz_progress_bar(int64_t value) { zz_progress_bar_ = value; }
    /// 1 plays the platinum cards, any other value the supreme ones.
    void startWithType(int32_t type);
    /// Called on the main queue once for each answer to a pick, before the card turns.
    void setFlopBlock(std::function<void()> block) { flopBlock_ = std::move(block); }
    void show();
    void dissmiss() override;

    void startAnimation();
    void cardStart();
    /// Turns the card over to `image`, from the bottom when "roation" is "1", else from the right.
    void animationWithView(os::ui::Button& card, const std::string& image);
    void cardButtonClick(const std::shared_ptr<os::ui::Button>& card);
    void restartButtonClick();

    int32_t cardtype() const { return cardtype_; }
    int64_t bj_progress_bar() const { return bj_progress_bar_; }
    int64_t zz_progress_bar() const { return zz_progress_bar_; }
    const std::shared_ptr<os::ui::Button>& chooseButton() const { return chooseButton_; }
    const std::shared_ptr<os::ui::Button>& cardLeft() const { return cardLeft_; }
    const std::shared_ptr<os::ui::Button>& cardRight() const { return cardRight_; }
    const std::shared_ptr<os::ui::ImageView>& resultImage() const { return resultImage_; }
    const std::shared_ptr<os::ui::Button>& restartButton() const { return restartButton_; }
    const std::shared_ptr<os::ui::View>& topView() const { return topView_; }
    const std::shared_ptr<os::ui::View>& bottomView() const { return bottomView_; }

protected:
    void didCreate() override;

private:
    std::string image(const char* platinum, const char* supreme) const;
    std::string prizeFace() const { return image("card_baijin", "card_zhizun"); }
    std::string emptyFace() const { return image("card_baijin_emptybg", "card_zhizun_emptybg"); }
    std::string back() const { return image("card_baijin_backbg", "card_zhizun_backbg"); }
    void setCardsTappable(bool tappable);
    /// Runs `step` on the main queue after `seconds`; the game lives until it has.
    void after(double seconds, std::function<void(KXMVThumbCardView&)> step);
    /// The games whose pick has not been answered yet. Main thread only.
    static std::set<std::shared_ptr<KXMVThumbCardView>>& awaiting();
    void answered(const os::Json& answer);
    void showResult(bool won);

    int32_t cardtype_ = 0;
    KXJSuperRoleModel userInfo_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
    int64_t bj_progress_bar_ = 0, zz_progress_bar_ = 0;
    std::function<void()> flopBlock_;
    /// Counts the rounds: a failure of an earlier round's pick leaves the cards of a later one alone.
    uint64_t round_ = 0;
    bool picked_ = false;
    std::shared_ptr<os::ui::Button> chooseButton_, cardLeft_, cardRight_, restartButton_;
    std::shared_ptr<os::ui::ImageView> resultImage_;
    std::shared_ptr<os::ui::View> topView_, bottomView_;
};

}  // namespace kx
