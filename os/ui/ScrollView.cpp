/*
 * Scrolls by moving the origin of the view's own bounds, which is the content offset. Drags and
 * glides both end in moveTo(), and boundsDidChange() then asks for layout and tells the delegate.
 * Setting an offset, as each drag event does, first cancels a running glide.
 */
#include "os/ui/ScrollView.h"

#include "os/dispatch/Queue.h"
#include "os/ui/GestureRecognizer.h"

#include <algorithm>
#include <cmath>

namespace os::ui {
namespace {

constexpr Timing kGlide{.duration = 0.3};
// One step every 15 ms.
constexpr int kGlideSteps = 20;

}  // namespace

ScrollView::ScrollView(Rect frame) : View(frame) {
    setClipsToBounds(true);
    // The recogniser fires only while its view lives.
    addGestureRecognizer(std::make_shared<PanGestureRecognizer>(
        [this](const PanGestureRecognizer& pan) { follow(pan); },
        [this](const PanGestureRecognizer& pan) { return shouldFollow(pan); }));
}

void ScrollView::setContentSize(Size size) {
    const bool shrank = size.width < contentSize_.width || size.height < contentSize_.height;
    contentSize_ = size;
    // Growing content leaves the offset alone, even one set beyond the edges.
    if (shrank) moveTo(clampedOffset(contentOffset()));
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    // The steps already queued hold this glide weakly, so dropping it turns them into no-ops.
    glide_.reset();
    if (!animated) return moveTo(offset);
    glide_ = std::make_shared<Glide>(Glide{contentOffset(), offset});
    for (int step = 1; step <= kGlideSteps; ++step) {
        const double elapsed = kGlide.duration * (static_cast<double>(step) / kGlideSteps);
        dispatch::mainQueue().after(
            dispatch::Seconds(elapsed),
            weakAction(this, [this, wanted = std::weak_ptr(glide_), t = kGlide.progress(elapsed)] {
                if (const auto glide = wanted.lock())
                    moveTo(
                        {std::lerp(glide->from.x, glide->to.x, t), std::lerp(glide->from.y, glide->to.y, t)});
            }));
    }
}

// The inner max keeps the upper limit from falling below zero when the content is smaller than the
// view. Content 300 high in a view of 200 allows 0 to 100; content 100 high allows only 0.
Point ScrollView::clampedOffset(Point offset) const {
    return {std::clamp(offset.x, 0.0, std::max(0.0, contentSize_.width - bounds().width)),
            std::clamp(offset.y, 0.0, std::max(0.0, contentSize_.height - bounds().height))};
}

void ScrollView::moveTo(Point offset) {
    setBounds({offset.x, offset.y, bounds().width, bounds().height});
}

void ScrollView::boundsDidChange(const Rect& oldBounds) {
    // A change of size alone is not a scroll.
    if (contentOffset() == Point{oldBounds.x, oldBounds.y}) return;
    setNeedsLayout();
    notify(&ScrollViewDelegate::scrollViewDidScroll);
}

// Clamping a huge offset gives the furthest one. Only the drag's main axis counts, with ties going
// to vertical: a drag of (10, 3) is refused if the content can only move vertically.
bool ScrollView::shouldFollow(const PanGestureRecognizer& pan) const {
    const Point drag = pan.translationIn(this), range = clampedOffset({kForever, kForever}),
                offset = contentOffset();
    // An offset set beyond the content can always be dragged back.
    const bool hasRoom =
        std::abs(drag.x) > std::abs(drag.y) ? range.x > 0.5 || offset.x != 0 : range.y > 0.5 || offset.y != 0;
    return scrollEnabled_ && hasRoom;
}

void ScrollView::follow(const PanGestureRecognizer& pan) {
    if (pan.state() == GestureState::Began) {
        dragStartOffset_ = contentOffset();
        notify(&ScrollViewDelegate::scrollViewWillBeginDragging);
    }
    // Each event is measured from the offset at the start: from 100, a drag of -30 gives 130.
    const Point drag = pan.translationIn(this), start = dragStartOffset_.value_or(contentOffset());
    setContentOffset(clampedOffset({start.x - drag.x, start.y - drag.y}));
    if (pan.state() == GestureState::Ended || pan.state() == GestureState::Cancelled) {
        // Cleared before the delegate is told, so isDragging() is already false there.
        dragStartOffset_.reset();
        notify(&ScrollViewDelegate::scrollViewDidEndDragging);
    }
}

void ScrollView::notify(void (ScrollViewDelegate::*event)(ScrollView&)) {
    if (const auto delegate = scrollDelegate_.lock()) ((*delegate).*event)(*this);
}

}  // namespace os::ui
