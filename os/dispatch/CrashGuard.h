#pragma once

#include <functional>
#include <string>
#include <utility>

namespace os::dispatch {

/// An exception that escaped a task, a timer tick, an observer or a view event.
struct Crash {
    std::string type;
    std::string reason;
};

using CrashHandler = std::function<void(const Crash&)>;

/// The handler runs on the thread that threw. Without one the crash is logged.
void setCrashHandler(CrashHandler handler);

namespace detail {
void reportCurrentException();
}

/// Runs `body`; an exception that escapes it goes to the crash handler instead of the caller.
template <class Body>
void guarded(Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        detail::reportCurrentException();
    }
}

}  // namespace os::dispatch
