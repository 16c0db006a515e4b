#pragma once

#include "os/ui/ListView.h"

namespace os::ui {

class TableView;

class TableViewCell : public ListCell {
public:
    using ListCell::ListCell;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual std::size_t numberOfSections(TableView&) { return 1; }
    virtual std::size_t numberOfRows(TableView& table, std::size_t section) = 0;
    /// Dequeues a cell and binds it. Asked only for rows that numberOfRows() still counts.
    virtual ListCellPtr cellForRow(TableView& table, IndexPath path) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    /// The table's rowHeight() unless overridden.
    virtual double heightForRow(TableView& table, IndexPath path);
    /// For a tap, also on the selected row. The row that loses the selection is reported first.
    virtual void didSelectRow(TableView&, IndexPath) {}
    virtual void didDeselectRow(TableView&, IndexPath) {}
};

/// Rows of the table's width, one below the other, on a clear background and without separators.
///
///     table_ = add<TableView>(frame);
///     table_->setRowHeight(50);
///     table_->setDataSource(weak(this));
///
///     ListCellPtr cellForRow(TableView& table, IndexPath path) override {
///         auto cell = table.dequeue<AccountCell>();
///         cell->bind(accounts_[path.row]);
///         return cell;
///     }
class TableView : public ListView {
public:
    using ListView::ListView;

    void setDataSource(std::weak_ptr<TableViewDataSource> source);
    void setDelegate(std::weak_ptr<TableViewDelegate> delegate);
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    /// As reloadData(), for these rows only.
    void reloadRows(const std::vector<IndexPath>& paths) { reloadCells(paths); }

private:
    Arrangement arrange() override;
    bool sourceHas(IndexPath path) override;
    ListCellPtr bindCell(IndexPath path) override;
    void notifySelected(IndexPath path) override;
    void notifyDeselected(IndexPath path) override;

    std::weak_ptr<TableViewDataSource> source_;
    std::weak_ptr<TableViewDelegate> delegate_;
    double rowHeight_ = 44;
};

}  // namespace os::ui
