#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallMenu.h"
#include "os/ui/CollectionView.h"

namespace kx {

/// The portrait mall menu: a strip of tabs (`KXPorMallMenuCell`) that scrolls sideways above the page.
/// Its collection view is made by the window, which hands it over with `setCollectionView`.
class KXPorMallMenuView : public KXMallMenu,
                          public os::ui::CollectionViewDataSource,
                          public os::ui::CollectionViewDelegate {
public:
    /// With its strip, which scrolls sideways.
    static std::shared_ptr<KXPorMallMenuView> withStrip();

    void setCollectionView(std::shared_ptr<os::ui::CollectionView> collectionView);
    os::ui::CollectionView& collectionView() { return dynamic_cast<os::ui::CollectionView&>(*view()); }

    os::ui::ListView& list() override { return collectionView(); }

protected:
    std::size_t numberOfItems(os::ui::CollectionView&, std::size_t) override { return menuArray().size(); }
    os::ui::ListCellPtr cellForItem(os::ui::CollectionView& collection, os::ui::IndexPath path) override;
    void didSelectItem(os::ui::CollectionView& collection, os::ui::IndexPath path) override;
};

}  // namespace kx
