#pragma once

#include <memory>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVTurnTableGiftCell.h"
#include "os/dispatch/DelayedPerforms.h"

namespace kx {

/// The result of a draw or a claim: the won items in a grid, and one main button whose title, panel
/// and behaviour follow the type: the mall's turntables (12, 13, 15) and the card game (19).
class KXTurnTableGiftView : public KXMVPropsPopView, public os::ui::CollectionViewDataSource {
public:
    /// The online-time turntable: its main button draws again, and is debounced.
    static constexpr int64_t kDrawAgainType = 15;
    static constexpr int64_t kCardGameType = 19;

    /// Keeps `rows` itself, not a copy: a change to them shows at the grid's next reload.
    void binData(std::shared_ptr<std::vector<Items>> rows, int64_t type);
    /// Run by the main button, which then closes the pop-up.
    void setMoreBlock(Block block) { moreBlock_ = std::move(block); }
    void show();
    void dissmiss() override { closeRunning(closeBlock_); }

    int64_t type() const { return type_; }
    const std::shared_ptr<std::vector<Items>>& dataArrM() const { return dataArrM_; }
    const std::shared_ptr<os::ui::CollectionView>& collectionView() const { return collectionView_; }
    /// The online-time turntable disables it while its own animation runs.
    const std::shared_ptr<os::ui::Button>& sureBtn() const { return sureBtn_; }

protected:
    void didCreate() override;

private:
    std::size_t numberOfItems(os::ui::CollectionView&, std::size_t) override { return dataArrM_->size(); }
    os::ui::ListCellPtr cellForItem(os::ui::CollectionView& grid, os::ui::IndexPath path) override {
        return KXMVTurnTableGiftCell::cellFor(grid, (*dataArrM_)[path.row]);
    }
    void sureBtnClick();
    void delayMethod();

    int64_t type_ = 0;
    std::shared_ptr<std::vector<Items>> dataArrM_ = std::make_shared<std::vector<Items>>();
    Block moreBlock_;
    std::shared_ptr<os::ui::CollectionView> collectionView_;
    std::shared_ptr<os::ui::Button> sureBtn_;
    os::dispatch::DelayedPerforms performs_;
};

}  // namespace kx
