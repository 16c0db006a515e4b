#pragma once

#include "os/ui/GestureRecognizer.h"

namespace os::ui {

/// Internal: takes one touch from down to up. It holds the touched view and its ancestors
/// meanwhile, so a handler may remove or release any of them.
class TouchRouter {
public:
    TouchRouter(View& target, Point screenLocation);

    void begin();
    void move(Point screenLocation);
    void end(Point screenLocation);
    void cancel();

private:
    bool isLive() const;
    void deliver(void (View::*phase)(const Touch&));
    void cancelInView();
    void recognize(GestureRecognizer& recognizer, GestureState state);
    void fire(GestureRecognizer& recognizer, GestureState state);
    template <class T>
    std::vector<std::shared_ptr<T>> candidates(std::size_t depth);

    std::vector<ViewPtr> chain_;  ///< From the touched view out to its window.
    Point start_, location_;
    std::shared_ptr<PanGestureRecognizer> pan_;
    bool viewIsTracking_ = true;
    bool leftTapArea_ = false;
};

}  // namespace os::ui
