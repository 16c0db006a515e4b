#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenuTab.h"
#include "os/ui/TableView.h"

namespace kx {

/// A row of the landscape gift menu column. Its look follows the entry's menu number (the gift or the
/// discount look); the menus with a drop-down show a down arrow after their name.
class KXMVGiftMenuCell : public KXPropsMenuTab<os::ui::TableViewCell> {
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
