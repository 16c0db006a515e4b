#pragma once

#include <functional>
#include <string>

#include "os/ui/Window.h"

namespace kx {

/// Finds the window to draw on, and shows brief messages there.
class KXMVSaccountStore {
public:
    using WindowPtr = std::shared_ptr<os::ui::Window>;

    static KXMVSaccountStore& sharedInstance();

    /// The topmost full-screen window, else the key window. Main thread only.
    WindowPtr findCurrentWindow() const;
    /// From any thread; `completion` runs on the main thread, at once when that is the caller's.
    void getCurrentWindowWithCompletion(std::function<void(const WindowPtr&)> completion) const;
    /// From any thread.
    void makeToastFromWindow(std::string text) const;

private:
    KXMVSaccountStore() = default;
};

}  // namespace kx
