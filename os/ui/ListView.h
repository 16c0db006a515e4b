#pragma once

#include <map>
#include <typeinfo>

#include "os/ui/ListCell.h"
#include "os/ui/ScrollView.h"

namespace os::ui {

/// A row of a table or an item of a collection. `{2}` is the third of the first section.
struct IndexPath {
    std::size_t row = 0;
    std::size_t section = 0;

    bool operator==(const IndexPath&) const = default;
    auto operator<=>(const IndexPath& other) const {
        return std::pair(section, row) <=> std::pair(other.section, other.row);
    }
};

/// Where a cell comes to lie along the direction in which its list scrolls.
enum class ScrollPosition { None, Start, Center };

/// What TableView and CollectionView share: cells only for what is visible, a pool of the others,
/// and a single selection. Paths that the list does not have are ignored.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// For the data source: a T from the pool, or a new one.
    template <class T>
    std::shared_ptr<T> dequeue() {
        registerCell<T>(typeid(T).name());
        return dequeue<T>(typeid(T).name());
    }
    /// For classes chosen at run time, and for keeping cells of one class apart.
    template <class T>
    void registerCell(const std::string& identifier) {
        pools_[identifier].create = [](Rect frame) -> ListCellPtr {
            if constexpr (std::is_constructible_v<T, Rect>)
                return make<T>(frame);
            else
                return make<T>();
        };
    }
    /// Throws std::invalid_argument for an unknown identifier, std::bad_cast for another class.
    template <class T = ListCell>
    std::shared_ptr<T> dequeue(const std::string& identifier) {
        return shared(&dynamic_cast<T&>(*takeCell(identifier)));
    }

    /// Drops the selection and binds the cells anew, at the next layout or when one is asked for.
    void reloadData();

    /// Null unless the cell is visible and a T.
    template <class T = ListCell>
    std::shared_ptr<T> cellAt(IndexPath path) {
        refresh();
        const auto found = shown_.find(path);
        return found == shown_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }
    /// In the order of their paths, without headers.
    std::vector<ListCellPtr> visibleCells();

    const std::optional<IndexPath>& selectedPath() const { return selected_; }
    /// Calls no delegate.
    void select(IndexPath path, ScrollPosition position = ScrollPosition::None, bool animated = false);
    /// As near to the position as the content allows.
    void scrollTo(IndexPath path, ScrollPosition position, bool animated = false);

    void touchesBegan(const Touch& touch) override { pressed_ = pathUnder(touch); }
    void touchesMoved(const Touch&) override {}
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled(const Touch&) override { pressed_.reset(); }

protected:
    /// The `row` that stands for a section's header.
    static constexpr std::size_t kHeader = SIZE_MAX;

    struct Arrangement {
        std::map<IndexPath, Rect> frames;
        Size contentSize;
    };

    virtual Arrangement arrange() = 0;
    /// Whether the data source has the path right now. It may have shrunk since the last reload.
    virtual bool sourceHas(IndexPath path) = 0;
    virtual ListCellPtr bindCell(IndexPath path) = 0;
    virtual void notifySelected(IndexPath path) = 0;
    virtual void notifyDeselected(IndexPath path) = 0;
    virtual bool scrollsHorizontally() const { return false; }

    /// As reloadData(), for these cells only.
    void reloadCells(const std::vector<IndexPath>& paths);
    void setNeedsArrangement();
    void layoutSubviews() override { refresh(); }

private:
    struct Pool {
        ListCellPtr (*create)(Rect) = nullptr;
        std::vector<ListCellPtr> idle;
    };

    ListCellPtr takeCell(const std::string& identifier);
    void refresh();
    void arrangeIfNeeded();
    std::vector<ListCellPtr> retireCells();
    void showMissingCells();
    void showCell(IndexPath path);
    bool isInView(IndexPath path) const;
    std::optional<IndexPath> pathUnder(const Touch& touch) const;

    std::map<std::string, Pool> pools_;
    std::map<IndexPath, Rect> frames_;
    std::map<IndexPath, ListCellPtr> shown_;
    std::vector<IndexPath> outdated_;
    std::optional<Size> arrangedFor_;
    std::optional<IndexPath> selected_, pressed_;
    Rect bindingFrame_;
    bool allOutdated_ = false;
    bool refreshing_ = false;
};

}  // namespace os::ui
