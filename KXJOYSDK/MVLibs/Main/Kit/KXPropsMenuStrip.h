#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenu.h"
#include "os/ui/CollectionView.h"

namespace kx {

/// A portrait menu: a strip of tabs (`Cell`, a `KXPropsMenuTab`) that scrolls sideways above the page.
/// A tapped tab comes to the middle of the strip. Its collection view is made by the container, or by
/// `makeStrip`, and handed over with `setCollectionView`.
template <class Cell>
class KXPropsMenuStrip : public KXPropsMenu,
                         public os::ui::CollectionViewDataSource,
                         public os::ui::CollectionViewDelegate {
public:
    void setCollectionView(std::shared_ptr<os::ui::CollectionView> collectionView) {
        collectionView->setDataSource(os::ui::weak(this));
        collectionView->setDelegate(os::ui::weak(this));
        setView(std::move(collectionView));
    }
    os::ui::CollectionView& collectionView() { return dynamic_cast<os::ui::CollectionView&>(*view()); }

    os::ui::ListView& list() override { return collectionView(); }

protected:
    /// A sideways strip of tabs of `itemSize` points, `spacing` points apart.
    static std::shared_ptr<os::ui::CollectionView> makeStrip(os::Size itemSize, double spacing) {
        const os::ui::FlowLayout flow{.direction = os::ui::FlowLayout::Direction::Horizontal,
                                      .itemSize = itemSize,
                                      .lineSpacing = spacing,
                                      .interitemSpacing = 0};
        return os::ui::make<os::ui::CollectionView>(os::Rect{}, flow);
    }

    std::size_t numberOfItems(os::ui::CollectionView&, std::size_t) override { return menuArray().size(); }
    os::ui::ListCellPtr cellForItem(os::ui::CollectionView& collection, os::ui::IndexPath path) override {
        const auto cell = collection.dequeue<Cell>();
        cell->setListArray(listArray());
        cell->bindDta(entry(path), path);
        return cell;
    }
    void didSelectItem(os::ui::CollectionView& collection, os::ui::IndexPath path) override {
        collection.scrollTo(path, os::ui::ScrollPosition::Center, true);
        choose(path);
    }
};

}  // namespace kx
