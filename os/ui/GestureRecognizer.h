#pragma once

#include "os/ui/View.h"

namespace os::ui {

enum class GestureState { Possible, Began, Changed, Ended, Cancelled };

/// Watches the touches that go down on its view or on a view inside it. Of several that could
/// recognise a touch the innermost does, and the touched view then gets touchesCancelled().
class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;

    View* view() const { return view_; }
    GestureState state() const { return state_; }
    /// Where the pointer is in the coordinates of `view`; on the screen for null.
    Point locationIn(const View* view) const { return Touch{location_}.locationIn(view); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }

protected:
    /// Where the touch went down, in the coordinates of `view`.
    Point startIn(const View* view) const { return Touch{start_}.locationIn(view); }

private:
    friend class TouchRouter;
    friend class View;

    virtual void fire() = 0;

    View* view_ = nullptr;
    GestureState state_ = GestureState::Possible;
    Point start_, location_;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
};

/// A touch that is lifted where it went down. A control inside the view keeps its own taps.
class TapGestureRecognizer final : public GestureRecognizer {
public:
    using Handler = std::function<void(TapGestureRecognizer&)>;
    explicit TapGestureRecognizer(Handler handler) : handler_(std::move(handler)) {}

private:
    void fire() override { handler_(*this); }

    Handler handler_;
};

/// A drag: Began once the touch has moved 10 points, then Changed, then Ended or Cancelled.
class PanGestureRecognizer final : public GestureRecognizer {
public:
    using Handler = std::function<void(PanGestureRecognizer&)>;
    using Condition = std::function<bool(const PanGestureRecognizer&)>;
    /// A drag that `shouldBegin` declines is offered to the views further out.
    explicit PanGestureRecognizer(Handler handler, Condition shouldBegin = {})
        : handler_(std::move(handler)), shouldBegin_(std::move(shouldBegin)) {}

    bool shouldBegin() const { return !shouldBegin_ || shouldBegin_(*this); }
    /// How far the pointer is from where it went down.
    Point translationIn(const View* view) const {
        const Point from = startIn(view), to = locationIn(view);
        return {to.x - from.x, to.y - from.y};
    }

private:
    void fire() override { handler_(*this); }

    Handler handler_;
    Condition shouldBegin_;
};

}  // namespace os::ui
