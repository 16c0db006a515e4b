#pragma once

#include <string_view>

namespace os::ui {

class View;

/// Views, windows and the application belong to the main thread. Their mutators report a call from
/// any other thread to the handler: a forgotten hop back from a worker's queue then shows at once.
/// Debug builds start with a handler that logs the call and aborts; optimised builds check nothing
/// until one is set. Tests set one that fails the test.
using ThreadCheckHandler = void (*)(std::string_view report);

/// Null turns the checks off.
void setThreadCheckHandler(ThreadCheckHandler handler);

/// Put at the start of a mutator. `name` names it, as in "View::setNeedsDisplay"; `view` adds its
/// class to the report. The mutators that it calls in turn report nothing more.
class MainThreadCheck {
public:
    explicit MainThreadCheck(const char* name, const View* view = nullptr);
    ~MainThreadCheck();
    MainThreadCheck(const MainThreadCheck&) = delete;
    MainThreadCheck& operator=(const MainThreadCheck&) = delete;

private:
    bool outermost_ = false;
};

}  // namespace os::ui
