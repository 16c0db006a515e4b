#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallMenuTab.h"
#include "os/ui/CollectionView.h"

namespace kx {

/// A tab of the portrait mall's menu strip. The unselected caption sits a little lower.
class KXPorMallMenuCell : public KXMallMenuTab<os::ui::CollectionViewCell> {
public:
    using KXMallMenuTab::KXMallMenuTab;

    void bindDta(const KXMVMenuItem& item, os::ui::IndexPath indexPath);
    void setSelected(bool selected) override;

    const KXMVMenuItem& itemCell() const { return itemCell_; }

protected:
    void didCreate() override;

private:
    KXMVMenuItem itemCell_;
};

}  // namespace kx
