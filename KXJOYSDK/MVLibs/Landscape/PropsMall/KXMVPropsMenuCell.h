#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenuTab.h"
#include "os/ui/TableView.h"

namespace kx {

/// A tab of the landscape mall menu: its art, its caption and its red dot. The tabs of the first rows
/// are indented a little more with each row, the caption never.
class KXMVPropsMenuCell : public KXPropsMenuTab<os::ui::TableViewCell> {
public:
    using KXPropsMenuTab::KXPropsMenuTab;

    void bindDta(const KXMVMenuItem& item, os::ui::IndexPath indexPath);
    void setSelected(bool selected) override;

protected:
    void didCreate() override;
};

}  // namespace kx
