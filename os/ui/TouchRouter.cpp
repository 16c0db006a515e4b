/*
 * Follows one touch from begin() to end() or cancel() and shares it between the touched view and
 * the gesture recognisers on it and its ancestors. A touch that stays near its start can end as a
 * tap; one that leaves that area may become a pan instead. A recogniser that cancels touches in
 * the view ends the view's own tracking before it fires.
 */
#include "os/ui/TouchRouter.h"

#include "os/dispatch/CrashGuard.h"
#include "os/ui/Control.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace os::ui {
namespace {

constexpr double kTapRadius = 10;

}  // namespace

TouchRouter::TouchRouter(View& target, Point screenLocation)
    : start_(screenLocation), location_(screenLocation) {
    // Runs from the target to the root. Holding the views keeps them alive until the touch is
    // over.
    for (View* view = &target; view; view = view->superview()) chain_.push_back(shared(view));
}

// Collects enabled recognisers of one kind from the innermost view outwards, and gives them the
// touch's points before shouldBegin() can ask for them.
template <class T>
std::vector<std::shared_ptr<T>> TouchRouter::candidates(std::size_t depth) {
    std::vector<std::shared_ptr<T>> found;
    for (std::size_t i = 0; i < depth; ++i) {
        for (const auto& recognizer : chain_[i]->gestureRecognizers()) {
            auto match = std::dynamic_pointer_cast<T>(recognizer);
            if (!match || !match->isEnabled()) continue;
            recognizer->start_ = start_;
            recognizer->location_ = location_;
            found.push_back(std::move(match));
        }
    }
    return found;
}

void TouchRouter::begin() {
    deliver(&View::touchesBegan);
}

void TouchRouter::move(Point screenLocation) {
    location_ = screenLocation;
    if (!isLive()) return cancel();
    if (pan_) {
        fire(*pan_, GestureState::Changed);
    } else if (!leftTapArea_ && std::hypot(location_.x - start_.x, location_.y - start_.y) >= kTapRadius) {
        // Pans are asked just once, on leaving the tap area; a move by (6, 8) is already 10 away.
        // The first to accept wins.
        leftTapArea_ = true;
        for (const auto& pan : candidates<PanGestureRecognizer>(chain_.size()))
            dispatch::guarded([&] {
                if (!pan_ && pan->shouldBegin()) pan_ = pan;
            });
        if (const auto pan = pan_) recognize(*pan, GestureState::Began);
    }
    if (viewIsTracking_) deliver(&View::touchesMoved);
}

void TouchRouter::end(Point screenLocation) {
    // A last jump counts as a move, so it can still rule out a tap.
    if (screenLocation != location_) move(screenLocation);
    if (!isLive()) return cancel();
    if (const auto pan = std::exchange(pan_, nullptr)) fire(*pan, GestureState::Ended);
    if (!leftTapArea_) {
        const auto control = std::ranges::find_if(
            chain_, [](const ViewPtr& view) { return dynamic_cast<Control*>(view.get()) != nullptr; });
        // The search for taps stops at the innermost control, which is included. In a chain of
        // label, button and page, the page's recogniser does not get the button's tap. Without a
        // control the whole chain is searched.
        const auto taps = candidates<TapGestureRecognizer>(
            std::min(static_cast<std::size_t>(control - chain_.begin()) + 1, chain_.size()));
        if (!taps.empty()) recognize(*taps.front(), GestureState::Ended);
    }
    if (std::exchange(viewIsTracking_, false)) deliver(&View::touchesEnded);
}

void TouchRouter::cancel() {
    // Keeps later calls from starting a pan or a tap.
    leftTapArea_ = true;
    if (const auto pan = std::exchange(pan_, nullptr)) fire(*pan, GestureState::Cancelled);
    cancelInView();
}

// A pan goes on when the view it began on is gone, as a list's row is once it has scrolled out.
bool TouchRouter::isLive() const {
    const View* view = pan_ ? pan_->view() : chain_.front().get();
    return view && view->isDescendantOf(*chain_.back()) && !chain_.back()->isHidden();
}

void TouchRouter::deliver(void (View::*phase)(const Touch&)) {
    View& target = *chain_.front();
    dispatch::guarded([&] { (target.*phase)({location_, &target}); });
}

void TouchRouter::cancelInView() {
    // The flag is cleared before the call, so the view hears of the end only once.
    if (std::exchange(viewIsTracking_, false)) deliver(&View::touchesCancelled);
}

void TouchRouter::recognize(GestureRecognizer& recognizer, GestureState state) {
    if (recognizer.cancelsTouchesInView_) cancelInView();
    fire(recognizer, state);
}

void TouchRouter::fire(GestureRecognizer& recognizer, GestureState state) {
    if (!recognizer.view()) return;
    recognizer.state_ = state;
    recognizer.location_ = location_;
    dispatch::guarded([&] { recognizer.fire(); });
}

}  // namespace os::ui
