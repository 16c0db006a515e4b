#pragma once

#include "os/ui/View.h"

namespace os::ui {

/// A row, item or section header, which its list hands out again once it has left the screen.
/// Build the subviews once in didCreate(), on contentView(), and set all of them at every binding.
/// A subclass that inherits the constructor has its size by then. A cell draws nothing of its own
/// (only its background, when it has one), so that a new cell redraws only what its views paint.
class ListCell : public View {
public:
    explicit ListCell(Rect frame = {});

    /// Always of the cell's size.
    const ViewPtr& contentView() const { return contentView_; }
    bool isSelected() const { return selected_; }
    /// The list calls it after every binding and when its selection changes. A cell has no selected
    /// look unless it overrides this.
    virtual void setSelected(bool selected) { selected_ = selected; }

protected:
    /// Runs when the cell is taken from the reuse pool.
    virtual void prepareForReuse() {}
    void boundsDidChange(const Rect& oldBounds) override;
    Rect drawnArea(const Rect& /*bounds*/) const final { return {}; }

private:
    friend class ListView;

    ViewPtr contentView_;
    std::string reuseIdentifier_;
    bool selected_ = false;
};

using ListCellPtr = std::shared_ptr<ListCell>;

}  // namespace os::ui
