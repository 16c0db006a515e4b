/*
 * Creates a table as large as the screen, which refers back to its controller only weakly.
 */
#include "os/ui/TableViewController.h"

#include "os/ui/Screen.h"

namespace os::ui {

void TableViewController::loadView() {
    const auto table = make<TableView>(Screen::main().bounds());
    table->setDataSource(weak(this));
    table->setDelegate(weak(this));
    setView(table);
}

}  // namespace os::ui
