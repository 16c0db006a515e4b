/*
 * Supplies item tiles for grids: addGrid builds the collection view, and a data source then calls
 * cellFor, which dequeues a cell and binds it to a row. Each cell wraps one tile button, made in
 * didCreate, so binding a reused cell only replaces its model.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVTurnTableGiftCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"

namespace kx {

using namespace os::ui;

void KXMVTurnTableGiftCell::didCreate() {
    CollectionViewCell::didCreate();
    // The tile's inside follows the orientation, but its frame is a landscape one in both.
    cellBtn_ = make<KXMVPropsButton>();
    cellBtn_->setFrame(os::Rect{0, 0, 56, 65}.scaled(kit::scaleOf(kit::Canvas::landscape)));
    cellBtn_->setUserInteractionEnabled(false);
    contentView()->addSubview(cellBtn_);
}

std::shared_ptr<CollectionView> KXMVTurnTableGiftCell::addGrid(View& parent, const os::Rect& frame,
                                                              std::weak_ptr<CollectionViewDataSource> source) {
    // Frame and item size share the current canvas's scale, unlike the tile inside the cell, which
    // is scaled for landscape.
    const double s = kit::scaleOf(kit::Canvas::current);
    auto grid = parent.add<CollectionView>(
        frame.scaled(s), FlowLayout{.direction = FlowLayout::Direction::Vertical, .itemSize = os::Size{56 * s, 65 * s}});
    grid->setDataSource(std::move(source));
    return grid;
}

ListCellPtr KXMVTurnTableGiftCell::cellFor(CollectionView& grid, const Items& row) {
    auto cell = grid.dequeue<KXMVTurnTableGiftCell>();
    cell->binModel(row);
    return cell;
}

}  // namespace kx
