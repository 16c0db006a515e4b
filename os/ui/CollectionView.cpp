/*
 * Lays out sections of items in lines and passes cell requests and selection events on to a data
 * source and a delegate. `arrange()` asks the source for counts and the delegate for sizes, and
 * feeds them section by section to a `Flow`, whose `bottom_` moves down past each header and line.
 * `Flow` knows only vertical grids, so a horizontal strip has its axes swapped on the way in and
 * again on the way out. Source and delegate are held weakly and locked for each use.
 */
#include "os/ui/CollectionView.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace os::ui {
namespace {

// Two items of half a scaled width must fit, whatever the rounding.
constexpr double kSlack = 1e-6;

/// Places items as a vertical grid does. A horizontal strip is the same with the axes swapped.
class Flow {
public:
    Flow(const FlowLayout& layout, double width) : layout_(layout), width_(width) {}

    double bottom() const { return bottom_; }

    Rect addHeader() {
        bottom_ += layout_.headerLength;
        return {0, bottom_ - layout_.headerLength, width_, layout_.headerLength};
    }

    /// Gives the items, which come with their sizes, their origins.
    void addSection(std::span<Rect> items) {
        while (!items.empty()) {
            // The first item is taken without a check, so one wider than the line still gets a
            // line and the loop always advances.
            std::size_t count = 1;
            double spare = width_ - items.front().width;
            for (; count < items.size() && stride(items[count]) <= spare + kSlack; ++count)
                spare -= stride(items[count]);
            const bool isLast = count == items.size();
            addLine(items.first(count), std::max(0.0, spare), isLast);
            // Spacing goes only between lines of a section; whatever follows the section starts
            // right at its end.
            if (!isLast) bottom_ += layout_.lineSpacing;
            items = items.subspan(count);
        }
    }

private:
    double stride(const Rect& item) const { return item.width + layout_.interitemSpacing; }

    void addLine(std::span<Rect> items, double spare, bool isLast) {
        auto gaps = static_cast<double>(items.size() - 1);
        // A last line is spaced as if more of its last item filled it, which keeps it in the grid.
        if (const double step = stride(items.back()); isLast && step > 0) {
            // With width 320, items of 100 and no spacing, a full line holds three and spare 20. A
            // last line of one has spare 220, so two are missing, leaving 2 gaps and spare 20: the
            // same columns.
            const double missing = std::floor((spare + kSlack) / step);
            gaps += missing;
            // The slack can round `missing` up past the true spare, which would turn it slightly
            // negative.
            spare = std::max(0.0, spare - missing * step);
        }
        const double height = std::ranges::max(items, {}, &Rect::height).height;
        // No gaps means a lone item with no room for another like it, or a single item on an
        // earlier line.
        double x = gaps > 0 ? 0 : spare / 2;
        for (Rect& item : items) {
            item.x = x;
            // Shorter items are centred on the tallest: 40 beside 60 starts 10 lower.
            item.y = bottom_ + (height - item.height) / 2;
            x += stride(item) + spare / std::max(1.0, gaps);
        }
        bottom_ += height;
    }

    const FlowLayout& layout_;
    const double width_;
    double bottom_ = 0;
};

}  // namespace

Size CollectionViewDelegate::sizeForItem(CollectionView& collection, IndexPath) {
    return collection.layout().itemSize;
}

void CollectionView::setDataSource(std::weak_ptr<CollectionViewDataSource> source) {
    source_ = std::move(source);
    reloadData();
}

void CollectionView::setDelegate(std::weak_ptr<CollectionViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    setNeedsArrangement();
}

void CollectionView::setLayout(FlowLayout layout) {
    layout_ = layout;
    setNeedsArrangement();
}

ListView::Arrangement CollectionView::arrange() {
    const auto source = source_.lock();
    if (!source) return {};
    const auto delegate = delegate_.lock();
    // The swap is its own inverse, so one function converts both to and from `Flow`'s axes.
    const auto turned = [this](const Rect& rect) {
        return scrollsHorizontally() ? Rect{rect.y, rect.x, rect.height, rect.width} : rect;
    };
    const double width = turned(bounds()).width;
    Flow flow(layout_, width);
    Arrangement result;
    for (std::size_t section = 0, sections = source->numberOfSections(*this); section < sections; ++section) {
        if (layout_.headerLength > 0) result.frames[{kHeader, section}] = turned(flow.addHeader());
        std::vector<Rect> items(source->numberOfItems(*this, section));
        for (std::size_t row = 0; row < items.size(); ++row) {
            const Size size = delegate ? delegate->sizeForItem(*this, {row, section}) : layout_.itemSize;
            items[row] = turned({0, 0, size.width, size.height});
        }
        flow.addSection(items);
        for (std::size_t row = 0; row < items.size(); ++row)
            result.frames[{row, section}] = turned(items[row]);
    }
    result.contentSize = turned({0, 0, width, flow.bottom()}).size();
    return result;
}

bool CollectionView::sourceHas(IndexPath path) {
    const auto source = source_.lock();
    // The section is checked first, so the source is never asked to count items in one it lacks.
    return source && path.section < source->numberOfSections(*this) &&
           (path.row == kHeader || path.row < source->numberOfItems(*this, path.section));
}

ListCellPtr CollectionView::bindCell(IndexPath path) {
    const auto source = source_.lock();
    if (!source) return nullptr;
    return path.row == kHeader ? source->headerForSection(*this, path.section)
                               : source->cellForItem(*this, path);
}

void CollectionView::notifySelected(IndexPath path) {
    if (const auto delegate = delegate_.lock()) delegate->didSelectItem(*this, path);
}

void CollectionView::notifyDeselected(IndexPath path) {
    if (const auto delegate = delegate_.lock()) delegate->didDeselectItem(*this, path);
}

}  // namespace os::ui
