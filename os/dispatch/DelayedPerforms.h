#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "os/dispatch/Timer.h"

namespace os::dispatch {

/// The delayed calls that one object has pending on the main queue, so that it can cancel them
/// together. Each call keeps what it captured until it has run or been cancelled; when the owner
/// goes, its pending calls go with it. Main thread only.
///
///     // A burst of taps runs the action once, a second after the last tap.
///     void ExchangeView::tapped() { performs_.restart(1s, [self = shared(this)] { self->exchange(); }); }
class DelayedPerforms {
public:
    DelayedPerforms() = default;
    DelayedPerforms(const DelayedPerforms&) = delete;
    DelayedPerforms& operator=(const DelayedPerforms&) = delete;
    ~DelayedPerforms() { cancelAll(); }

    /// Runs `task` on the main queue once `delay` has passed, unless it is cancelled first.
    void perform(Seconds delay, Task task);
    /// Drops every call that has not run yet, with what it captured.
    void cancelAll();
    /// Cancels what is pending and performs `task` after `delay`.
    void restart(Seconds delay, Task task);

    bool hasPending() const { return pending_ && !pending_->empty(); }

private:
    using Pending = std::map<std::uint64_t, Timer>;

    std::shared_ptr<Pending> pending_;
    std::uint64_t lastId_ = 0;
};

}  // namespace os::dispatch
