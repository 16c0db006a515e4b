#include "os/dispatch/CrashGuard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "os/foundation/Guarded.h"
#include "os/foundation/Log.h"

namespace os::dispatch {
namespace {

Guarded<CrashHandler>& crashHandler() {
    static auto& handler = *new Guarded<CrashHandler>;
    return handler;
}

std::string currentExceptionType() {
    const auto* type = abi::__cxa_current_exception_type();
    if (!type) return "unknown";
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type->name();
}

}  // namespace

void setCrashHandler(CrashHandler handler) {
    crashHandler().set(std::move(handler));
}

void detail::reportCurrentException() {
    // Not a C++ exception: a cancelled thread is unwinding and must be allowed to.
    if (!std::current_exception()) throw;

    Crash crash{currentExceptionType(), {}};
    try {
        throw;
    } catch (const std::exception& error) {
        crash.reason = error.what();
    } catch (...) {
    }

    // The reason may quote the data that caused it, so only the handler gets to see it.
    try {
        if (const auto handler = crashHandler().get()) return handler(crash);
    } catch (...) {
    }
    log("uncaught exception: " + crash.type);
}

}  // namespace os::dispatch
