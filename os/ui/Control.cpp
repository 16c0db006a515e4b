/*
 * Turns the touches of one press into events and runs the actions registered for them. tracking_
 * ties the touch methods together: touchesBegan() sets it, and touchesEnded() and
 * touchesCancelled() both close the press through endTracking(), which sends nothing for a press
 * that did not begin here.
 */
#include "os/ui/Control.h"

#include "os/dispatch/CrashGuard.h"

#include <utility>

namespace os::ui {

bool Control::isIn(ControlState state) const {
    switch (state) {
        case ControlState::Highlighted:
            return highlighted_;
        case ControlState::Selected:
            return selected_;
        case ControlState::Disabled:
            return !enabled_;
        default:
            return true;
    }
}

void Control::setFlag(bool& flag, bool value) {
    if (update(flag, value)) stateDidChange();
}

void Control::addAction(std::function<void()> action, ControlEvent event) {
    if (action) actions_.emplace_back(event, std::move(action));
}

void Control::sendActions(ControlEvent event) {
    const auto self = shared(this);
    // Loops over a copy, since an action may add or remove actions. One removed midway still runs
    // this time.
    for (const auto& [wanted, action] : std::vector(actions_))
        if (wanted == event) dispatch::guarded(action);
}

void Control::touchesBegan(const Touch& touch) {
    // A touch that a subview took and passed up is not a press of this control.
    tracking_ = enabled_ && touch.view == this;
    if (!tracking_) return;
    setHighlighted(true);
    sendActions(ControlEvent::TouchDown);
}

void Control::touchesMoved(const Touch& touch) {
    if (tracking_) setHighlighted(bounds().contains(touch.locationIn(this)));
}

void Control::touchesEnded(const Touch& touch) {
    endTracking(bounds().contains(touch.locationIn(this)) ? ControlEvent::TouchUpInside
                                                          : ControlEvent::TouchUpOutside);
}

void Control::touchesCancelled(const Touch&) {
    endTracking(ControlEvent::TouchCancel);
}

void Control::endTracking(ControlEvent event) {
    // Cleared before any action runs, so a second end or cancel sends nothing.
    if (!std::exchange(tracking_, false)) return;
    setHighlighted(false);
    // A control disabled during the press loses its highlight but sends no event.
    if (enabled_ && isUserInteractionEnabled()) sendActions(event);
}

}  // namespace os::ui
