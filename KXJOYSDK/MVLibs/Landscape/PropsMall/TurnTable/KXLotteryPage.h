#pragma once

#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTablePage.h"
#include "os/ui/TextView.h"

namespace kx {

/// What the welfare and the super turntable share: the wheel with its prize in the centre, the key badge,
/// the prize box, and the draw: one or five, two turns of the marker or three, then the reload event and
/// the won rows in the result pop-up. Both buttons ignore taps from the tap until the run has ended or
/// the draw failed.
template <class Base>
class KXLotteryPage : public KXTurnTablePage<Base> {
public:
    using KXTurnTablePage<Base>::KXTurnTablePage;

    static constexpr char kDrawOne[] = "点击单抽", kDrawFive[] = "点击五连抽";

    const std::shared_ptr<os::ui::Button>& lotteryBtnOne() const { return lotteryBtnOne_; }
    const std::shared_ptr<os::ui::Button>& lotteryBtnfive() const { return lotteryBtnfive_; }
    std::vector<std::shared_ptr<os::ui::Button>> drawButtons() const override {
        return {lotteryBtnOne_, lotteryBtnfive_};
    }

    const std::shared_ptr<os::ui::ImageView>& turnableBg() const { return turnableBg_; }
    const std::shared_ptr<os::ui::ImageView>& welfare_numsBg() const { return welfare_numsBg_; }
    const std::shared_ptr<os::ui::Label>& welfare_nums() const override { return welfare_nums_; }
    const std::shared_ptr<os::ui::ImageView>& welfareBg() const { return welfareBg_; }
    const std::shared_ptr<os::ui::Label>& giftTitle() const { return giftTitle_; }
    const std::shared_ptr<os::ui::TextView>& giftContent() const { return giftContent_; }
    const std::shared_ptr<os::ui::ImageView>& centerImg() const override { return centerImg_; }

    /// The centre prize's tooltip.
    void tapCenterImg() { this->showCentreTip(*centerImg_, centrePrize()); }

    void lotteryOneBtnClick() { draw("1", KXTurnTableMarker::kSingleStop); }
    void lotteryFiveBtnClick() { draw("5", KXTurnTableMarker::kFiveStop); }
    void lotteryActionWithStopTime(int32_t stopTime) {
        this->startTimer_.run(this->welfarecellArray_, KXTurnTableMarker::kWelfareInterval, stopTime,
                              [self = os::ui::shared(this)] { self->endOfRun(); });
    }

protected:
    /// The draw's path, its result pop-up's type and the menu number that the draw and event 1 carry.
    virtual std::string drawUrl() const = 0;
    virtual int64_t resultType() const = 0;
    virtual std::string menuID() const = 0;
    virtual std::optional<Items> centrePrize() const = 0;

    static constexpr bool kLandscape = std::is_same_v<Base, KXPropsRightBaseCell>;

    /// Where the shared views go, in points, and the two pictures that differ.
    struct Look {
        kit::Placed wheel, floatImg, keyBadge, keyNums, prizeBox, title, rules, five, one, masking, centre;
        std::string_view wheelImage, centreImage;
    };

    /// The page picture, the wheel, its hand and the key badge (2 points into the page picture in
    /// landscape, 5 points from the top in portrait); then `between` adds what lies under the prize box;
    /// then the prize box with its title and rules, the draw buttons, the segments and the centre prize.
    void buildLottery(const Look& look, const std::function<void(os::ui::View& content)>& between = {}) {
        using namespace os::ui;
        auto& content = *this->contentView();
        os::Rect badge = look.keyBadge.frame;
        if constexpr (kLandscape) {
            this->cellContentImage()->setImageNamed(this->mall("bg_con_turnable"));
            const os::Rect picture = this->cellContentImage()->frame();
            badge = {picture.x + 2, picture.y + 2, badge.width, badge.height};
        } else {
            badge.y = 5;
        }
        turnableBg_ = kit::image(content, look.wheel, this->mall(look.wheelImage));
        turnableBg_->setUserInteractionEnabled(true);
        floatImg_ = kit::image(content, look.floatImg, this->mall("img_handshank"));
        welfare_numsBg_ = kit::image(content, {.frame = badge}, this->mall("frame_welfare_key"));
        welfare_nums_ = kit::label(*welfare_numsBg_, look.keyNums);
        if (between) between(content);
        welfareBg_ =
            kit::image(content, look.prizeBox,
                       kLandscape ? this->mall("frame_welfaregift") : this->portrait("frame_welfaregift"));
        welfareBg_->setUserInteractionEnabled(true);
        giftTitle_ = kit::label(*welfareBg_, look.title);
        giftContent_ = kit::textView(*welfareBg_, look.rules);
        giftContent_->setBackgroundColor(Color::clear());
        addDrawButtons(content, look.five, look.one);

        this->placeSegments(*turnableBg_, {93, 16 * this->scale(), this->mall("arrow_welfare")});
        centerMasking_ = kit::image(*turnableBg_, look.masking, this->mall("bg_turmable_cmasking"));
        centerMasking_->setUserInteractionEnabled(true);
        centerPropsBg_ =
            kit::image(*centerMasking_, {.frame = centerMasking_->bounds()}, this->mall(look.centreImage));
        centerPropsBg_->setUserInteractionEnabled(true);
        centerImg_ = kit::image(*centerMasking_, look.centre);
        this->addTap(*centerImg_, &KXLotteryPage::tapCenterImg);
    }

    /// The wheel and its companions, or the ended event's placeholder in their place.
    void showLottery(bool shown) {
        for (const auto& view : {turnableBg_, floatImg_, welfareBg_, welfare_numsBg_})
            view->setHidden(!shown);
        lotteryBtnfive_->setHidden(!shown);
        lotteryBtnOne_->setHidden(!shown);
        this->nosetLabel()->setHidden(shown);
    }

    /// The daily gift and the tip: `rule_1` above the landscape page, `rule_2` below the portrait one.
    void bindHeader(const KXPageHeader& model) {
        this->bindDayGift(model);
        if constexpr (kLandscape)
            this->topTipLabel()->setText(model.rule_1);
        else
            this->bottomTips()->setText(model.rule_2);
    }

    /// The key count, the prizes, the centre icon, and the prize box's texts, the rules below the
    /// title's measured height (`rulesSize` in landscape, in design units).
    void bindLottery(int64_t draws, const std::vector<Items>& prizes, const std::string& title,
                     const std::string& rules, os::Size rulesSize) {
        welfare_nums_->setText(std::to_string(draws));
        this->bindSegments(prizes, true);
        const auto centre = centrePrize();
        centerImg_->setImageWithURL(centre ? centre->icon : std::string());
        giftTitle_->setText(title);
        giftContent_->setText(rules);
        const double s = this->scale();
        const double h = this->titleHeight(*giftTitle_);
        if constexpr (kLandscape) {
            giftTitle_->setFrame({24 * s, 34 * s, 135 * s, h});
        } else {
            giftTitle_->setFrame({12 * s, 8 * s, 190 * s, h});
            rulesSize = {190, 100};
        }
        giftContent_->setFrame({giftTitle_->left() - 4 * s, giftTitle_->bottom() - 4 * s, rulesSize.width * s,
                                rulesSize.height * s});
    }

    /// The five-draw button first, then the single one, as the pages lay them.
    void addDrawButtons(os::ui::View& parent, const kit::Placed& five, const kit::Placed& one) {
        lotteryBtnfive_ = addDrawButton(parent, five, kDrawFive, &KXLotteryPage::lotteryFiveBtnClick);
        lotteryBtnOne_ = addDrawButton(parent, one, kDrawOne, &KXLotteryPage::lotteryOneBtnClick);
    }

private:
    static constexpr kit::Style kButton{
        .fontName = KXPropsPageCell::kFont, .fontSize = 11, .textColor = os::ui::Color::rgb(143, 62, 13)};

    std::shared_ptr<os::ui::Button> addDrawButton(os::ui::View& parent, kit::Placed place, const char* title,
                                                  void (KXLotteryPage::*action)()) {
        place.style = kButton;
        auto button = kit::button(parent, place, title);
        for (const auto state : {os::ui::ControlState::Normal, os::ui::ControlState::Highlighted})
            button->setBackgroundImageNamed(this->mall("btn_lottery_normal"), state);
        // A touch that slides off the button still draws.
        const auto act = os::ui::weakAction(this, action);
        button->addAction(act, os::ui::ControlEvent::TouchUpInside);
        button->addAction(act, os::ui::ControlEvent::TouchUpOutside);
        return button;
    }

    void setLocked(bool locked) {
        lotteryBtnOne_->setUserInteractionEnabled(!locked);
        lotteryBtnfive_->setUserInteractionEnabled(!locked);
    }

    void draw(const char* turnTime, int32_t stopTime) {
        setLocked(true);
        this->tempGiftArray_->clear();
        using Self = KXLotteryPage;
        const auto self = this->heldForAnswers(this);
        this->handleModel().getpropWelfareWithMenuID(
            menuID(), turnTime, this->userInfo(), drawUrl(),
            [self, stopTime](const std::vector<Items>& rows) {
                Self::template onMain<Self>(self, [rows, stopTime](Self& page) {
                    *page.tempGiftArray_ = rows;
                    page.lotteryActionWithStopTime(stopTime);
                });
            },
            [self](const std::optional<std::string>& text) {
                Self::template onMain<Self>(self, [text](Self& page) {
                    page.setLocked(false);
                    if (text) KXPropsRequest::showMessage(*text);
                });
            },
            [self] {
                // Accepted, but nothing won: the chance is spent, so the reload shows it.
                Self::template onMain<Self>(self, [](Self& page) {
                    page.setLocked(false);
                    page.sendEvent(KXSubviewEventType::reload, page.menuID());
                });
            });
    }

    void endOfRun() {
        setLocked(false);
        this->sendEvent(KXSubviewEventType::reload, menuID());
        const auto result = os::ui::make<KXTurnTableGiftView>();
        result->binData(std::make_shared<std::vector<Items>>(*this->tempGiftArray_), resultType());
        result->setMoreBlock([] {});
        result->show();
    }

    std::shared_ptr<os::ui::Button> lotteryBtnOne_, lotteryBtnfive_;
    std::shared_ptr<os::ui::ImageView> turnableBg_, floatImg_, welfare_numsBg_, welfareBg_, centerMasking_,
        centerPropsBg_, centerImg_;
    std::shared_ptr<os::ui::Label> welfare_nums_, giftTitle_;
    std::shared_ptr<os::ui::TextView> giftContent_;
};

}  // namespace kx
