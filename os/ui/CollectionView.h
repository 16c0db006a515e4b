#pragma once

#include "os/ui/ListView.h"

namespace os::ui {

class CollectionView;

class CollectionViewCell : public ListCell {
public:
    using ListCell::ListCell;
};

/// Items fill lines across the scroll direction: rows of a vertical grid, columns of a horizontal
/// strip. Spare room in a line goes between its items, and a line with room for one centres it.
struct FlowLayout {
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    Size itemSize{50, 50};
    double lineSpacing = 0;
    /// The least gap between the items of a line.
    double interitemSpacing = 0;
    /// How far each section's header reaches along the scroll direction; 0 for no headers.
    double headerLength = 0;
};

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual std::size_t numberOfSections(CollectionView&) { return 1; }
    virtual std::size_t numberOfItems(CollectionView& collection, std::size_t section) = 0;
    /// Dequeues a cell and binds it. Asked only for items that numberOfItems() still counts.
    virtual ListCellPtr cellForItem(CollectionView& collection, IndexPath path) = 0;
    /// Dequeued like a cell.
    virtual ListCellPtr headerForSection(CollectionView&, std::size_t /*section*/) { return nullptr; }
};

class CollectionViewDelegate {
public:
    virtual ~CollectionViewDelegate() = default;
    /// The layout's itemSize unless overridden.
    virtual Size sizeForItem(CollectionView& collection, IndexPath path);
    /// For a tap, also on the selected item. The item that loses the selection is reported first.
    virtual void didSelectItem(CollectionView&, IndexPath) {}
    virtual void didDeselectItem(CollectionView&, IndexPath) {}
};

/// A grid or strip of reused cells on a clear background, used like TableView. An item's number is
/// the `row` of its path.
class CollectionView : public ListView {
public:
    explicit CollectionView(Rect frame = {}, FlowLayout layout = {}) : ListView(frame), layout_(layout) {}

    void setDataSource(std::weak_ptr<CollectionViewDataSource> source);
    void setDelegate(std::weak_ptr<CollectionViewDelegate> delegate);
    const FlowLayout& layout() const { return layout_; }
    void setLayout(FlowLayout layout);
    /// As reloadData(), for these items only.
    void reloadItems(const std::vector<IndexPath>& paths) { reloadCells(paths); }

private:
    Arrangement arrange() override;
    bool sourceHas(IndexPath path) override;
    ListCellPtr bindCell(IndexPath path) override;
    void notifySelected(IndexPath path) override;
    void notifyDeselected(IndexPath path) override;
    bool scrollsHorizontally() const override {
        return layout_.direction == FlowLayout::Direction::Horizontal;
    }

    FlowLayout layout_;
    std::weak_ptr<CollectionViewDataSource> source_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
};

}  // namespace os::ui
