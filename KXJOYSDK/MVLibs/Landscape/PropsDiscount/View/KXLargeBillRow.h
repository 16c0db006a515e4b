#pragma once

#include <memory>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "os/ui/Button.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/ScrollView.h"
#include "os/ui/TableView.h"

namespace kx {

/// One pack of the large-bill page, in either layout (`KXMVLargeBillChildCell`,
/// `KXMVPorLargeBillChildCell`): its title on its banner, a strip of its items and the buy button,
/// "已购买" and untappable once bought. A tap on buy sends event 0 with the pack; the row keeps its look
/// until the page is bound again.
class KXLargeBillRow : public os::ui::TableViewCell {
public:
    static constexpr char kBuy[] = "购买";
    static constexpr char kBought[] = "已购买";

    using TableViewCell::TableViewCell;

    virtual kit::Canvas canvas() const = 0;

    void binData(const List& pack);
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    void getBtnClick();

    /// Event 0's object: "remarks" and "good_id" the pack's ID, "money" its price, "title" its title.
    static os::Json purchase(const List& pack);

    const List& listmodel() const { return listmodel_; }
    const std::shared_ptr<os::ui::ImageView>& contentBg() const { return contentBg_; }
    const std::shared_ptr<os::ui::ImageView>& titleBg() const { return titleBg_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }

protected:
    void didCreate() override;

private:
    List listmodel_;
    KXEventHandlerBlock eventHandlerBlock_;
    std::shared_ptr<os::ui::ImageView> contentBg_, titleBg_;
    std::shared_ptr<os::ui::Label> titleLabel_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::Button> getBtn_;
};

/// The landscape pack row, 130 units high.
class KXMVLargeBillChildCell : public KXLargeBillRow {
public:
    using KXLargeBillRow::KXLargeBillRow;
    kit::Canvas canvas() const override { return kit::Canvas::landscape; }
};

}  // namespace kx
