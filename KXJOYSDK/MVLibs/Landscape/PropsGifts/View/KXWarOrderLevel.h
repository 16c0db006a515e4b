#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVWarOrderModel.h"
#include "os/ui/Button.h"
#include "os/ui/CollectionView.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/TableView.h"

namespace kx {

/// One reward side of a season-pass level: a group of one slot and a group of two, each with its
/// claimed sign, the side's background and lock mask, and the clear control that claims it (tag 0 on
/// the normal side, 1 on the advanced side).
struct KXWarOrderSide {
    std::shared_ptr<os::ui::ImageView> roundBg;
    std::shared_ptr<os::ui::View> viewOne;
    std::shared_ptr<os::ui::ImageView> viewOneBg0, viewOneProp0;
    std::shared_ptr<os::ui::Label> viewOneNumber0, viewOnePropTitle0;
    std::shared_ptr<os::ui::ImageView> viewOneSign;
    std::shared_ptr<os::ui::View> viewTwo;
    std::shared_ptr<os::ui::ImageView> viewTwoBg1, viewTwoProp1;
    std::shared_ptr<os::ui::Label> viewTwoNumber1, viewTwoPropTitle1;
    std::shared_ptr<os::ui::ImageView> viewTwoBg2, viewTwoProp2;
    std::shared_ptr<os::ui::Label> viewTwoNumber2, viewTwoPropTitle2;
    std::shared_ptr<os::ui::ImageView> viewTwoSign;
    std::shared_ptr<os::ui::ImageView> mask;
    std::shared_ptr<os::ui::Button> claim;

    /// The slot rule: one item fills the single slot, two or more the first two of the pair; the mask
    /// shows while the side is locked, the sign once it is claimed, and the slots are grey when claimed
    /// and gold when not. A side without items shows none of it and takes no taps.
    void show(const std::vector<CommonItemModel>& items, bool open, bool sent);
};

/// A level of the season pass, in either layout: the landscape column
/// (`KXMVWarOrderChildCollectionViewCell`, 61 x 229 points, normal side above the star, advanced
/// below) or the portrait row (`KXMVWarOrderChildTableViewCell`, 270 units by 74 points, normal side
/// left, advanced right). A tap on an open, unclaimed side sends event 1 with {"receive": "0" or "1",
/// "good_id": that side's goods id}; the page adds the edition and claims it.
template <class Base>
class KXWarOrderLevel : public Base {
public:
    static constexpr char kNormalClaim[] = "左边领取";
    static constexpr char kAdvancedClaim[] = "右边领取";
    static constexpr char kLocked[] = "未开服";
    static constexpr char kClaimed[] = "已领取";

    using Base::Base;

    virtual kit::Canvas canvas() const = 0;

    /// The level number is the position in the list plus 1, whatever the server's list holds.
    void setRow(int64_t row);
    void setModel(const WarOrderMenuModel& model);
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    /// A side's claim control was tapped: tag 0 the normal side, any other the advanced one.
    void receiveClick(const os::ui::View& sender);

    int64_t row() const { return row_; }
    const WarOrderMenuModel& model() const { return model_; }
    const KXWarOrderSide& viewLeft() const { return left_; }
    const KXWarOrderSide& viewRight() const { return right_; }
    const std::shared_ptr<os::ui::ImageView>& star() const { return star_; }
    const std::shared_ptr<os::ui::Label>& starLabel() const { return starLabel_; }

protected:
    void didCreate() override;

private:
    int64_t row_ = 0;
    WarOrderMenuModel model_;
    KXEventHandlerBlock eventHandlerBlock_;
    KXWarOrderSide left_, right_;
    std::shared_ptr<os::ui::ImageView> star_;
    std::shared_ptr<os::ui::Label> starLabel_;
};

/// The landscape level column, a cell of the page's sideways strip.
class KXMVWarOrderChildCollectionViewCell : public KXWarOrderLevel<os::ui::CollectionViewCell> {
public:
    using KXWarOrderLevel::KXWarOrderLevel;
    kit::Canvas canvas() const override { return kit::Canvas::landscape; }
};

/// The portrait level row, a row of the right panel's table.
class KXMVWarOrderChildTableViewCell : public KXWarOrderLevel<os::ui::TableViewCell> {
public:
    using KXWarOrderLevel::KXWarOrderLevel;
    kit::Canvas canvas() const override { return kit::Canvas::portrait; }
};

/// The head of the level list in either layout: a sample reward on each track, the star, and over the
/// advanced track its lock with "<price>元激活" until the pass is bought. A tap there before the pass is
/// bought sends event 14 with {"good_id", "money", "title" (the pass's goods name), "remark" (the goods
/// id again)}.
class KXWarOrderHead : public os::ui::View {
public:
    static constexpr char kActivate[] = "%@元激活";
    static constexpr char kUnlocked[] = "已解锁";

    virtual kit::Canvas canvas() const = 0;

    void setOrdermodel(const KXMVWarOrderModel& model);
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    void activatedClick();

    /// The activation event's object.
    static os::Json activation(const KXMVWarOrderModel& model);

    const KXMVWarOrderModel& ordermodel() const { return ordermodel_; }
    const std::shared_ptr<os::ui::ImageView>& viewLeftRoundBg() const { return viewLeftRoundBg_; }
    const std::shared_ptr<os::ui::ImageView>& viewLeftViewOneProp0() const { return viewLeftViewOneProp0_; }
    const std::shared_ptr<os::ui::ImageView>& viewLeftMask() const { return viewLeftMask_; }
    const std::shared_ptr<os::ui::ImageView>& viewRightRoundBg() const { return viewRightRoundBg_; }
    const std::shared_ptr<os::ui::ImageView>& viewRightViewOneProp0() const { return viewRightViewOneProp0_; }
    const std::shared_ptr<os::ui::ImageView>& viewRightMask() const { return viewRightMask_; }
    const std::shared_ptr<os::ui::ImageView>& star() const { return star_; }
    const std::shared_ptr<os::ui::View>& UnactivatedView() const { return unactivatedView_; }
    const std::shared_ptr<os::ui::ImageView>& unactivatedLabel() const { return unactivatedLabel_; }
    const std::shared_ptr<os::ui::ImageView>& unactivatedUnck() const { return unactivatedUnck_; }
    const std::shared_ptr<os::ui::ImageView>& unactivatedBtnImage() const { return unactivatedBtnImage_; }
    const std::shared_ptr<os::ui::Label>& unactivatedBtnLabel() const { return unactivatedBtnLabel_; }
    const std::shared_ptr<os::ui::Button>& activateControl() const { return activate_; }

protected:
    void didCreate() override;

private:
    KXMVWarOrderModel ordermodel_;
    KXEventHandlerBlock eventHandlerBlock_;
    std::shared_ptr<os::ui::ImageView> viewLeftRoundBg_, viewLeftViewOneProp0_, viewLeftMask_;
    std::shared_ptr<os::ui::ImageView> viewRightRoundBg_, viewRightViewOneProp0_, viewRightMask_, star_;
    std::shared_ptr<os::ui::View> unactivatedView_;
    std::shared_ptr<os::ui::ImageView> unactivatedLabel_, unactivatedUnck_, unactivatedBtnImage_;
    std::shared_ptr<os::ui::Label> unactivatedBtnLabel_;
    std::shared_ptr<os::ui::Button> activate_;
};

/// The landscape head column, 61 x 229 points, with the two track titles.
class KXMVLanWarOrderChildHeadView : public KXWarOrderHead {
public:
    static constexpr char kNormalTitle[] = "普通奖励";
    static constexpr char kHighTitle[] = "高级奖励";

    static std::shared_ptr<KXMVLanWarOrderChildHeadView> getView();
    kit::Canvas canvas() const override { return kit::Canvas::landscape; }

    const std::shared_ptr<os::ui::Label>& normalTitleLabel() const { return normalTitleLabel_; }
    const std::shared_ptr<os::ui::Label>& highTitleLabel() const { return highTitleLabel_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::Label> normalTitleLabel_, highTitleLabel_;
};

/// The portrait head row, 270 units by 74 points; the panel above it titles the tracks.
class KXMVWarOrderChildHeadView : public KXWarOrderHead {
public:
    static std::shared_ptr<KXMVWarOrderChildHeadView> getView();
    kit::Canvas canvas() const override { return kit::Canvas::portrait; }
};

/// Whether a season-pass flag text is set: any integer value but 0.
bool warOrderFlag(const std::string& flag);

}  // namespace kx
