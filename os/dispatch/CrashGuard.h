#pragma once

#include <functional>
#include <string>
#include <utility>

namespace os::dispatch {

/// The kind of misuse a crash stands for, by where it happened and what was thrown.
enum class Misuse : unsigned {
    unrecognizedMessage = 2,  ///< calling what is not there, and whatever fits no other kind
    dictionary = 4,           ///< a dynamic value used as what it is not
    arrayOrSet = 8,           ///< an index or a key out of range
    notificationObserver = 128,
    string = 256,  ///< text that is too long or is not the number it should be
};

/// An exception that escaped a task, a timer tick, an observer or a view event.
struct Crash {
    std::string type;
    std::string reason;
    Misuse category = Misuse::unrecognizedMessage;
};

using CrashHandler = std::function<void(const Crash&)>;

/// The handler runs on the thread that threw. Without one the crash is logged.
void setCrashHandler(CrashHandler handler);
CrashHandler crashHandler();

namespace detail {
void reportCurrentException(bool inObserver);
}

/// Runs `body`; an exception that escapes it goes to the crash handler instead of the caller.
template <class Body>
void guarded(Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        detail::reportCurrentException(false);
    }
}

/// The same for a notification observer.
template <class Body>
void guardedObserver(Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        detail::reportCurrentException(true);
    }
}

}  // namespace os::dispatch
