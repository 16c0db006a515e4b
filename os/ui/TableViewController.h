#pragma once

#include "os/ui/TableView.h"
#include "os/ui/ViewController.h"

namespace os::ui {

/// A controller whose view is a table, of which it is the data source and the delegate.
class TableViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
public:
    TableView& tableView() { return dynamic_cast<TableView&>(*view()); }

protected:
    void loadView() override;
};

}  // namespace os::ui
