#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallMenuView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallMenuCell.h"

namespace kx {

using namespace os::ui;

std::shared_ptr<KXPorMallMenuView> KXPorMallMenuView::withStrip() {
    const double s = kit::scaleOf(kit::Canvas::portrait);
    const FlowLayout flow{.direction = FlowLayout::Direction::Horizontal,
                          .itemSize = {96 * s, 41 * s},
                          .lineSpacing = 2 * s,
                          .interitemSpacing = 0};
    const auto menu = make<KXPorMallMenuView>();
    menu->setCollectionView(make<CollectionView>(os::Rect{}, flow));
    return menu;
}

void KXPorMallMenuView::setCollectionView(std::shared_ptr<CollectionView> collectionView) {
    collectionView->setDataSource(weak(this));
    collectionView->setDelegate(weak(this));
    setView(std::move(collectionView));
}

ListCellPtr KXPorMallMenuView::cellForItem(CollectionView& collection, IndexPath path) {
    const auto cell = collection.dequeue<KXPorMallMenuCell>();
    cell->setListArray(listArray());
    cell->bindDta(entry(path), path);
    return cell;
}

void KXPorMallMenuView::didSelectItem(CollectionView& collection, IndexPath path) {
    collection.scrollTo(path, ScrollPosition::Center, true);
    choose(path);
}

}  // namespace kx
