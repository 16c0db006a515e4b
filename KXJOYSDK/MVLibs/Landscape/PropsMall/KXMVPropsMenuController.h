/*
 * Joins the shared menu logic to a table: `list()` hands the table to the base for reloads and
 * selection, the data source methods read the base's entries, and a tapped row goes to `choose`.
 */
#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallMenu.h"
#include "os/ui/TableView.h"

namespace kx {

/// The landscape mall menu: a column of tabs (`KXMVPropsMenuCell`) that the window places at the left.
class KXMVPropsMenuController : public KXMallMenu,
                                public os::ui::TableViewDataSource,
                                public os::ui::TableViewDelegate {
public:
    // Relies on `loadView` having set a `TableView`; the cast throws `std::bad_cast` for a view of
    // another kind.
    os::ui::TableView& tableView() { return dynamic_cast<os::ui::TableView&>(*view()); }

    os::ui::ListView& list() override { return tableView(); }

protected:
    void loadView() override;

    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return menuArray().size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    void didSelectRow(os::ui::TableView&, os::ui::IndexPath path) override { choose(path); }
    void didDeselectRow(os::ui::TableView& table, os::ui::IndexPath path) override {
        table.reloadRows({path});
    }
};

}  // namespace kx
