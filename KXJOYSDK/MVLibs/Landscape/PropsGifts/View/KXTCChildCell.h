#pragma once

#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTotalChargeModel.h"
#include "os/ui/Button.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/ScrollView.h"
#include "os/ui/TableView.h"

namespace kx {

/// One reward tier of a cumulative-recharge tab, in both layouts by the status bar: its title, its
/// items and the claim button. A tap on the button reports event 2 with {"good_id": full_id}; the owner
/// claims the tier. A tap on an item shows its tip.
class KXTCChildCell : public os::ui::TableViewCell {
public:
    static constexpr char kClaim[] = "领 取";
    static constexpr char kClaimed[] = "已领取";

    using TableViewCell::TableViewCell;

    void binData(const TCSBList& tier);
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    void clickFixedBtn(const KXMVPropsButton& tile) const;
    void getBtnClick();

    const TCSBList& listmodel() const { return listmodel_; }
    const std::shared_ptr<os::ui::ImageView>& contentBg() const { return contentBg_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }

protected:
    void didCreate() override;

private:
    void layOut();

    TCSBList listmodel_;
    KXEventHandlerBlock eventHandlerBlock_;
    std::shared_ptr<os::ui::ImageView> contentBg_;
    std::shared_ptr<os::ui::Label> titleLabel_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::Button> getBtn_;
};

}  // namespace kx
