#pragma once

#include <memory>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVTurnTableGiftCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVShopGiftModel.h"
#include "os/dispatch/DelayedPerforms.h"

namespace kx {

/// The coin-shop exchange: the gift's items and a button priced in coins. A burst of taps on it runs
/// the exchange block once, a second after the last; the pop-up stays open until its caller closes it.
class KXMVExchangeGiftView : public KXMVPropsPopView, public os::ui::CollectionViewDataSource {
public:
    void binData(const KXMVShopGiftModel& gift);
    void setExchangeBlock(Block block) { exchangeBlock_ = std::move(block); }
    void show();
    /// Also what the caller sends once the exchange has succeeded. A tap still waiting for its second is
    /// withdrawn: it would spend the coins a second time.
    void dissmiss() override;

    const std::vector<KXMVGiftItems>& dataArrM() const { return dataArrM_; }
    const std::shared_ptr<os::ui::ImageView>& titleBg() const { return titleBg_; }
    const std::shared_ptr<os::ui::CollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<os::ui::Button>& sureBtn() const { return sureBtn_; }

protected:
    void didCreate() override;

private:
    std::size_t numberOfItems(os::ui::CollectionView&, std::size_t) override { return dataArrM_.size(); }
    os::ui::ListCellPtr cellForItem(os::ui::CollectionView& grid, os::ui::IndexPath path) override {
        return KXMVTurnTableGiftCell::cellFor(grid, dataArrM_[path.row]);
    }
    void sureBtnClick();
    void delayMethod();

    std::vector<KXMVGiftItems> dataArrM_;
    Block exchangeBlock_;
    std::shared_ptr<os::ui::ImageView> titleBg_;
    std::shared_ptr<os::ui::CollectionView> collectionView_;
    std::shared_ptr<os::ui::Button> sureBtn_;
    os::dispatch::DelayedPerforms performs_;
    bool dismissed_ = false;
};

}  // namespace kx
