/*
 * Turns the data source's sections and rows into a stack of frames for ListView, and passes its
 * requests for cells and its selection events on. Source and delegate are held weakly and locked
 * for each use, so either may vanish at any time; without a source the table is empty.
 */
#include "os/ui/TableView.h"

#include <algorithm>

namespace os::ui {

double TableViewDelegate::heightForRow(TableView& table, IndexPath) {
    return table.rowHeight();
}

void TableView::setDataSource(std::weak_ptr<TableViewDataSource> source) {
    source_ = std::move(source);
    reloadData();
}

void TableView::setDelegate(std::weak_ptr<TableViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    // A delegate can change the heights but supplies no cells, so no reload is needed.
    setNeedsArrangement();
}

void TableView::setRowHeight(double height) {
    rowHeight_ = height;
    setNeedsArrangement();
}

ListView::Arrangement TableView::arrange() {
    const auto source = source_.lock();
    if (!source) return {};
    const auto delegate = delegate_.lock();
    Arrangement result{{}, {bounds().width, 0}};
    // A reference into the result: the content height grows with each row. Heights of 44, -5 and
    // 60 put the rows at 0, 44 and 44, with a total of 104.
    double& bottom = result.contentSize.height;
    for (std::size_t section = 0, sections = source->numberOfSections(*this); section < sections; ++section) {
        for (std::size_t row = 0, rows = source->numberOfRows(*this, section); row < rows; ++row) {
            const IndexPath path{row, section};
            const double height = std::max(0.0, delegate ? delegate->heightForRow(*this, path) : rowHeight_);
            result.frames[path] = {0, bottom, bounds().width, height};
            bottom += height;
        }
    }
    return result;
}

bool TableView::sourceHas(IndexPath path) {
    const auto source = source_.lock();
    // The section is checked first, so the source is not asked for the rows of a section it lacks.
    return source && path.section < source->numberOfSections(*this) &&
           path.row < source->numberOfRows(*this, path.section);
}

ListCellPtr TableView::bindCell(IndexPath path) {
    const auto source = source_.lock();
    return source ? source->cellForRow(*this, path) : nullptr;
}

void TableView::notifySelected(IndexPath path) {
    if (const auto delegate = delegate_.lock()) delegate->didSelectRow(*this, path);
}

void TableView::notifyDeselected(IndexPath path) {
    if (const auto delegate = delegate_.lock()) delegate->didDeselectRow(*this, path);
}

}  // namespace os::ui
