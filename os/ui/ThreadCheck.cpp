/*
 * Reports mutators that run off the main thread to a replaceable handler, once for a whole nest of
 * calls.
 */
#include "os/ui/ThreadCheck.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "os/dispatch/Queue.h"
#include "os/foundation/Log.h"
#include "os/ui/View.h"

namespace os::ui {
namespace {

#ifdef NDEBUG
constexpr ThreadCheckHandler kDefaultHandler = nullptr;
#else
void logAndAbort(std::string_view report) {
    os::log(report);
    std::abort();
}
constexpr ThreadCheckHandler kDefaultHandler = &logAndAbort;
#endif

std::atomic<ThreadCheckHandler> gHandler{kDefaultHandler};
thread_local bool tInsideMutator = false;

}  // namespace

void setThreadCheckHandler(ThreadCheckHandler handler) {
    gHandler.store(handler, std::memory_order_relaxed);
}

MainThreadCheck::MainThreadCheck(const char* name, const View* view) {
    const auto handler = gHandler.load(std::memory_order_relaxed);
    if (!handler || tInsideMutator || dispatch::isMainThread()) return;
    // Set before the handler runs, so that neither the handler nor nested mutators report again.
    // Only the check that set the flag clears it; checks that pass never touch it.
    outermost_ = tInsideMutator = true;
    std::string report = name;
    if (view) report += " of a " + view->className();
    handler(report + " ran off the main thread");
}

MainThreadCheck::~MainThreadCheck() {
    if (outermost_) tInsideMutator = false;
}

}  // namespace os::ui
