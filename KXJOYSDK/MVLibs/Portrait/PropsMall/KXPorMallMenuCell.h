#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenuTab.h"
#include "os/ui/CollectionView.h"

namespace kx {

/// A tab of the portrait mall's menu strip. The unselected caption sits a little lower.
class KXPorMallMenuCell : public KXPropsMenuTab<os::ui::CollectionViewCell> {
public:
    using KXPropsMenuTab::KXPropsMenuTab;

    void bindDta(const KXMVMenuItem& item, os::ui::IndexPath indexPath);
    void setSelected(bool selected) override;

    const KXMVMenuItem& itemCell() const { return itemCell_; }

protected:
    void didCreate() override;

private:
    KXMVMenuItem itemCell_;
};

}  // namespace kx
