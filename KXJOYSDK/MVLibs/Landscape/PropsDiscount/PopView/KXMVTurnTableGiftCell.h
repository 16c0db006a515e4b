#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "os/ui/CollectionView.h"

namespace kx {

/// One item tile as a cell of an item grid.
class KXMVTurnTableGiftCell : public os::ui::CollectionViewCell {
public:
    using os::ui::CollectionViewCell::CollectionViewCell;

    void binModel(const Items& row) { cellBtn_->setModel(row); }
    const std::shared_ptr<KXMVPropsButton>& cellBtn() const { return cellBtn_; }

    /// The grid of the draw-result and exchange pop-ups, at a frame in design units of the present
    /// layout: tiles of 56 x 65 without gaps, scrolling downwards.
    static std::shared_ptr<os::ui::CollectionView> addGrid(os::ui::View& parent, const os::Rect& frame,
                                                            std::weak_ptr<os::ui::CollectionViewDataSource> source);
    /// A cell of the grid, bound to the row.
    static os::ui::ListCellPtr cellFor(os::ui::CollectionView& grid, const Items& row);

protected:
    void didCreate() override;

private:
    std::shared_ptr<KXMVPropsButton> cellBtn_;
};

}  // namespace kx
