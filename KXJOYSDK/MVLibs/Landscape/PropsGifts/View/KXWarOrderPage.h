#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXWarOrderLevel.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "os/ui/CollectionView.h"

namespace kx {

class KXPorWarOrderMenuController;
class KXPorPrivilegeRightVc;

/// The season pass of menu 23 in both layouts (`KXMVWarOrderCell`, `KXPorWarOrderCell`): one edition's
/// ladder of levels with a normal and an advanced reward each, bound with the edition's model and its
/// index. Landscape shows the head and a sideways strip of level columns (the container lists the
/// editions); portrait lists the editions on the left and a panel of level rows on the right, and
/// reports a pick through `selectBlock`.
///
/// A claim of one reward, or of all with "一键领取", goes out as "sendProp" or "sendPropAll" for
/// edition index + 1; an accepted one sends event 1 with {"menu_id": the model's menu}, from the main
/// queue, and the reload shows what changed. The head's activation goes up as event 14. The daily-gift
/// corner never shows.
template <class Base>
class KXWarOrderPage : public Base,
                       public os::ui::CollectionViewDataSource,
                       public os::ui::CollectionViewDelegate {
public:
    static constexpr char kClaimAll[] = "一键领取";
    static constexpr char kAllClaimed[] = "已全部领取";
    static constexpr char kRules[] = "规则说明";

    using Base::Base;
    using Base::binDataWithEvent;

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;

    void oneReceiveClick();
    void ruleClick();
    /// Claims what the dictionary names: {"receive": "0", "1" or "2" for all, "good_id", "editionNumber"}.
    void sendPropWarOrderRequest(const os::Json& param);
    /// Asks the container to load the page again.
    void findWarOrderListRequest();

    const KXMVWarOrderModel& ordermodel() const { return ordermodel_; }
    int64_t currentindex() const { return currentindex_; }
    const std::shared_ptr<os::ui::View>& contentBg() const { return contentBg_; }
    const std::shared_ptr<os::ui::Button>& oneReceiveBtn() const { return oneReceiveBtn_; }
    const std::shared_ptr<os::ui::Button>& ruleBtn() const { return ruleBtn_; }
    // Landscape
    const std::shared_ptr<KXMVLanWarOrderChildHeadView>& headView() const { return headView_; }
    const std::shared_ptr<os::ui::CollectionView>& collectionView() const { return collectionView_; }
    // Portrait
    const std::shared_ptr<KXPorWarOrderMenuController>& propsMenuVC() const { return propsMenuVC_; }
    const std::shared_ptr<KXPorPrivilegeRightVc>& rightDataVC() const { return rightDataVC_; }

protected:
    void didCreate() override;
    void layoutSubviews() override;

    std::size_t numberOfItems(os::ui::CollectionView&, std::size_t) override {
        return ordermodel_.menu_info.list.size();
    }
    os::ui::ListCellPtr cellForItem(os::ui::CollectionView& collection, os::ui::IndexPath path) override;

private:
    void buildLandscape();
    void buildPortrait();
    void buildButtons(double ruleTop);
    void showTexts();
    /// An event of a level or, in portrait, of the head: claims go out here, the rest goes up.
    void levelEvent(KXSubviewEventType type, os::Json object);
    std::string editionNumber() const { return std::to_string(currentindex_ + 1); }

    KXMVWarOrderModel ordermodel_;
    int64_t currentindex_ = 0;
    std::shared_ptr<os::ui::View> contentBg_;
    std::shared_ptr<os::ui::Button> oneReceiveBtn_, ruleBtn_;
    std::shared_ptr<KXMVLanWarOrderChildHeadView> headView_;
    std::shared_ptr<os::ui::CollectionView> collectionView_;
    std::shared_ptr<KXPorWarOrderMenuController> propsMenuVC_;
    std::shared_ptr<KXPorPrivilegeRightVc> rightDataVC_;
};

}  // namespace kx
