#pragma once

#include <mutex>
#include <utility>

namespace os {

/// A value that several threads read and write, reachable only under its own lock.
template <class T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : value_(std::move(value)) {}

    T get() const {
        return with([](const T& value) { return value; });
    }

    /// The old value is released after the lock.
    void set(T value) {
        with([&](T& current) { std::swap(current, value); });
    }

    /// Runs `body` on the value under the lock and returns a copy of its result.
    template <class Body>
    auto with(Body&& body) {
        const std::lock_guard lock(mutex_);
        return std::forward<Body>(body)(value_);
    }

    template <class Body>
    auto with(Body&& body) const {
        const std::lock_guard lock(mutex_);
        return std::forward<Body>(body)(value_);
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

}  // namespace os
