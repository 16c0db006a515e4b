#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenu.h"
#include "os/ui/TableView.h"

namespace kx {

/// The landscape gift and discount centers' menu column (`KXMVGiftMenuCell` rows). Besides the
/// selection it keeps whether the selected entry's drop-down is open, and writes into the entry it
/// reports whether it is (`isExpand`) and, when it is, where its row lies in the container's panel
/// (`touchRect`), which is the table's superview. The container places the drop-down from them.
class KXMVGiftsMenuController : public KXPropsMenu,
                                public os::ui::TableViewDataSource,
                                public os::ui::TableViewDelegate {
public:
    /// The opening bind: on the next turn selects entry `index` and opens it, as a tap would.
    void bindMeniWithArray1(std::vector<KXMVMenuItem> list, int64_t index);
    /// The rebind: on the next turn reports entry `index`, then taps it, which reports it again and
    /// opens or closes its drop-down.
    void bindMeniWithArray(std::vector<KXMVMenuItem> list, int64_t index) override;
    /// The rebind of a reload: on the next turn reports entry `index` once, its drop-down open or closed
    /// as it was.
    void rebindKeepingDropDown(std::vector<KXMVMenuItem> list, int64_t index);

    /// Whether the selected entry's drop-down is open.
    bool isExpand() const { return isExpand_; }

    os::ui::TableView& tableView() { return dynamic_cast<os::ui::TableView&>(*view()); }
    os::ui::ListView& list() override { return tableView(); }

protected:
    void loadView() override;

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return menuArray().size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    void didSelectRow(os::ui::TableView&, os::ui::IndexPath path) override { tapRow(path); }
    void didDeselectRow(os::ui::TableView& table, os::ui::IndexPath path) override;

private:
    /// A tap on the row, or a bind's selection: the same row again opens or closes its drop-down,
    /// another row opens its own.
    void tapRow(os::ui::IndexPath path);
    /// The entries keep their drop-down state across binds.
    std::vector<KXMVMenuItem> keepingDropDowns(std::vector<KXMVMenuItem> list) const;

    bool isExpand_ = false;
};

}  // namespace kx
