#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenuTab.h"
#include "os/ui/CollectionView.h"

namespace kx {

/// A tab of the portrait gift menu strip; its art and caption colour follow the entry's menu number
/// (the gift or the discount look).
class KXPorGiftMenuCell : public KXPropsMenuTab<os::ui::CollectionViewCell> {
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
