/*
 * Keeps cells only for the frames that overlap the bounds. Each refresh arranges the frames if
 * needed, retires cells into their pools, binds cells for the gaps and then removes the leftovers
 * from the view. Reloads only mark what is outdated, and the next refresh acts on it. Methods that
 * look up or scroll to a cell refresh first, so they work on current frames.
 */
#include "os/ui/ListView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "os/dispatch/CrashGuard.h"
#include "os/dispatch/Queue.h"

namespace os::ui {
namespace {

/// Scaled frames that only touch may overlap by a rounding error.
bool overlap(const Rect& a, const Rect& b) {
    // A frame without width or height overlaps nothing and so gets no cell.
    constexpr double kSlack = 1e-6;
    return std::min(a.maxX(), b.maxX()) - std::max(a.x, b.x) > kSlack &&
           std::min(a.maxY(), b.maxY()) - std::max(a.y, b.y) > kSlack;
}

}  // namespace

ListCellPtr ListView::takeCell(const std::string& identifier) {
    const auto found = pools_.find(identifier);
    if (found == pools_.end()) throw std::invalid_argument("no cell is registered as " + identifier);
    Pool& pool = found->second;
    if (pool.idle.empty()) {
        ListCellPtr cell = pool.create(bindingFrame_);
        cell->reuseIdentifier_ = identifier;
        // A class whose constructor takes no frame has not been given its size yet.
        cell->setFrame(bindingFrame_);
        return cell;
    }
    // The last retired cell comes first. It may still be a subview of the list, as refresh()
    // removes unused cells only at the end.
    ListCellPtr cell = std::move(pool.idle.back());
    pool.idle.pop_back();
    cell->setFrame(bindingFrame_);
    cell->prepareForReuse();
    return cell;
}

void ListView::reloadData() {
    allOutdated_ = true;
    selected_.reset();
    setNeedsArrangement();
}

void ListView::reloadCells(const std::vector<IndexPath>& paths) {
    outdated_.insert(outdated_.end(), paths.begin(), paths.end());
    if (std::ranges::count(paths, selected_) > 0) selected_.reset();
    setNeedsArrangement();
}

void ListView::setNeedsArrangement() {
    // Without this, arrangeIfNeeded() would keep the old frames as long as the size is the same.
    arrangedFor_.reset();
    // A layout that is asked for during a layout would be forgotten.
    if (refreshing_) dispatch::mainQueue().async(weakAction(this, &View::setNeedsLayout));
    setNeedsLayout();
}

std::vector<ListCellPtr> ListView::visibleCells() {
    refresh();
    std::vector<ListCellPtr> cells;
    for (const auto& [path, cell] : shown_)
        if (path.row != kHeader) cells.push_back(cell);
    return cells;
}

void ListView::refresh() {
    // A data source may call cellAt() or visibleCells() while it binds a cell. The nested call
    // returns here and sees the cells shown so far.
    if (std::exchange(refreshing_, true)) return;
    // Keeps the list alive if a callback drops the last other reference to it.
    const auto self = shared(this);
    dispatch::guarded([this] {
        arrangeIfNeeded();
        const auto retired = retireCells();
        showMissingCells();
        // Only now, so that a cell that is bound again keeps its touch, focus and animations.
        for (const ListCellPtr& cell : retired)
            if (std::ranges::none_of(shown_, [&](const auto& entry) { return entry.second == cell; }))
                cell->removeFromSuperview();
    });
    refreshing_ = false;
}

void ListView::arrangeIfNeeded() {
    // Only the size matters, so scrolling reuses the frames. The size is stored before arrange()
    // runs, so that a setNeedsArrangement() made during it is not overwritten.
    if (std::exchange(arrangedFor_, bounds().size()) == bounds().size()) return;
    Arrangement arrangement = arrange();
    frames_ = std::move(arrangement.frames);
    setContentSize(arrangement.contentSize);
}

bool ListView::isInView(IndexPath path) const {
    const auto found = frames_.find(path);
    return found != frames_.end() && overlap(found->second, bounds());
}

std::vector<ListCellPtr> ListView::retireCells() {
    std::vector<ListCellPtr> retired;
    std::erase_if(shown_, [&](const auto& entry) {
        const auto& [path, cell] = entry;
        // A path that the new arrangement no longer has is not in view either, so its cell retires
        // too.
        const bool retires = allOutdated_ || std::ranges::count(outdated_, path) > 0 || !isInView(path);
        if (retires) retired.push_back(cell);
        return retires;
    });
    allOutdated_ = false;
    // If rows 0, 1 and 2 retire cells A, B and C, they are pushed as C, B, A, and row 0, bound
    // first, takes A from the back.
    outdated_.clear();
    // Last in, first out: a reload gives each row the cell it had.
    for (auto cell = retired.rbegin(); cell != retired.rend(); ++cell)
        if (const auto pool = pools_.find((*cell)->reuseIdentifier_); pool != pools_.end())
            pool->second.idle.push_back(*cell);
    return retired;
}

void ListView::showMissingCells() {
    // The frames cannot be replaced during this walk, because refreshing_ stops a nested refresh
    // before it arranges.
    for (const auto& [path, frame] : frames_) {
        if (!overlap(frame, bounds())) continue;
        if (const auto found = shown_.find(path); found != shown_.end())
            found->second->setFrame(frame);
        else
            dispatch::guarded([this, path = path] { showCell(path); });
    }
}

void ListView::showCell(IndexPath path) {
    // Set before binding, because takeCell() gives the cell this frame and the data source can
    // then rely on its size.
    bindingFrame_ = frames_.at(path);
    const ListCellPtr cell = sourceHas(path) ? bindCell(path) : nullptr;
    if (!cell) return;
    shown_[path] = cell;
    // bindCell() may return a cell that did not come from takeCell(), or change its frame.
    cell->setFrame(bindingFrame_);
    if (cell->superview() != this) addSubview(cell);
    // A pooled cell still carries the selected state of its former row.
    cell->setSelected(path == selected_);
}

void ListView::select(IndexPath path, ScrollPosition position, bool animated) {
    refresh();
    if (!frames_.contains(path)) return;
    const auto former = std::exchange(selected_, path);
    // A former cell that is out of view needs no call, as showCell() sets the state when its path
    // is shown again.
    if (const auto cell = former && former != path ? cellAt(*former) : nullptr) cell->setSelected(false);
    if (const auto cell = cellAt(path)) cell->setSelected(true);
    scrollTo(path, position, animated);
}

void ListView::scrollTo(IndexPath path, ScrollPosition position, bool animated) {
    refresh();
    const auto found = frames_.find(path);
    if (found == frames_.end() || position == ScrollPosition::None) return;
    const Rect& frame = found->second;
    // A frame at 1000, 100 high, in bounds 400 high is centred at offset 850: 1000 less half of
    // the spare 300. Start gives 1000. Near the ends, clampedOffset() has the last word.
    const double share = position == ScrollPosition::Center ? 0.5 : 0;
    Point offset = contentOffset();
    if (scrollsHorizontally())
        offset.x = frame.x - (bounds().width - frame.width) * share;
    else
        offset.y = frame.y - (bounds().height - frame.height) * share;
    setContentOffset(clampedOffset(offset), animated);
}

std::optional<IndexPath> ListView::pathUnder(const Touch& touch) const {
    const Point point = touch.locationIn(this);
    // Headers and cells that take no touches cannot be pressed.
    for (const auto& [path, cell] : shown_)
        if (path.row != kHeader && cell->isUserInteractionEnabled() && cell->frame().contains(point))
            return path;
    return std::nullopt;
}

void ListView::touchesEnded(const Touch& touch) {
    refresh();
    const auto path = std::exchange(pressed_, std::nullopt);
    // The touch has to end on the path where it began, and the source must still have it.
    if (!path || path != pathUnder(touch) || !sourceHas(*path)) return;
    // Copied first, because select() overwrites it. Delegates hear of the deselection before the
    // selection, and choosing the selected path again notifies only the latter.
    const auto former = selected_;
    select(*path);
    if (former && former != path && sourceHas(*former)) notifyDeselected(*former);
    notifySelected(*path);
}

}  // namespace os::ui
