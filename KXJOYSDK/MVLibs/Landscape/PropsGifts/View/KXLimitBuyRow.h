#pragma once

#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "os/ui/Button.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/ScrollView.h"
#include "os/ui/TableView.h"

namespace kx {

/// One good of the limited-purchase page, in either layout (`KXLimitBuyChildCell`,
/// `KXPorLimitBuyChildCell`): its name, the time left on the offer, its items and the buy button with
/// the price. A tap on buy sends event 0 with the order; the end of the offer's countdown
/// "7-<good_id><good_name>xg" sends event 1 with the good's name. The countdown lives in the registry:
/// a row bound to another good shows only that good's time, while the earlier good's end still reports.
class KXLimitBuyRow : public os::ui::TableViewCell {
public:
    using TableViewCell::TableViewCell;

    virtual kit::Canvas canvas() const = 0;

    void binData(const List& good);
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    void getBtnClick();

    /// "7-<good_id><good_name>xg".
    static std::string countdownKey(const List& good);

    const List& listmodel() const { return listmodel_; }
    const std::shared_ptr<os::ui::ImageView>& contentBg() const { return contentBg_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::Label>& countLabel() const { return countLabel_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }

protected:
    void didCreate() override;

private:
    void startCountdown();
    void send(KXSubviewEventType type, const os::Json& object) const {
        if (eventHandlerBlock_) eventHandlerBlock_(type, object);
    }

    List listmodel_;
    /// The key whose ticks the label shows.
    std::string shownKey_;
    KXEventHandlerBlock eventHandlerBlock_;
    std::shared_ptr<os::ui::ImageView> contentBg_;
    std::shared_ptr<os::ui::Label> titleLabel_, countLabel_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::Button> getBtn_;
};

/// The landscape limited-purchase row, 105 units high.
class KXLimitBuyChildCell : public KXLimitBuyRow {
public:
    using KXLimitBuyRow::KXLimitBuyRow;
    kit::Canvas canvas() const override { return kit::Canvas::landscape; }
};

}  // namespace kx
