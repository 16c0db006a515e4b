#pragma once

#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVShopGiftModel.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"
#include "os/ui/ScrollView.h"
#include "os/ui/TableView.h"

namespace kx {

/// A gift of the daily-welfare page's coin shop, in either layout: its title, a strip of its items
/// (a tap shows an item's tip) and its exchange or claim button, which reports event 4 with
/// {"good_id": ID} to the page. The row sends no request.
class KXMVShopGiftCoinCell : public os::ui::TableViewCell {
public:
    using TableViewCell::TableViewCell;

    void binShopData(const KXMVShopGiftModel& gift);
    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }

    const KXMVShopGiftModel& listmodel() const { return listmodel_; }
    const std::shared_ptr<os::ui::ImageView>& contentBg() const { return contentBg_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }

    void getBtnClick();
    void clickFixedBtn(const KXMVPropsButton& tile);

protected:
    void didCreate() override;

private:
    KXMVShopGiftModel listmodel_;
    KXEventHandlerBlock eventHandlerBlock_;
    std::shared_ptr<os::ui::ImageView> contentBg_;
    std::shared_ptr<os::ui::Label> titleLabel_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::Button> getBtn_;
};

}  // namespace kx
