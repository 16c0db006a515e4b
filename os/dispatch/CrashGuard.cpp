/*
 * Turns an exception that escaped guarded code into a Crash and hands it to the installed handler.
 * The guards call in from their catch blocks, so the exception is still current here and can be
 * inspected by throwing it again. When no handler takes the crash, its type goes to the log.
 */
#include "os/dispatch/CrashGuard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "os/foundation/Guarded.h"
#include "os/foundation/Log.h"

namespace os::dispatch {
namespace {

Guarded<CrashHandler>& installedHandler() {
    static auto& handler = *new Guarded<CrashHandler>;
    return handler;
}

std::string currentExceptionType() {
    const auto* type = abi::__cxa_current_exception_type();
    if (!type) return "unknown";
    // __cxa_demangle allocates with malloc, hence std::free. It returns null on failure, and then
    // the mangled name has to do.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type->name();
}

}  // namespace

void setCrashHandler(CrashHandler handler) {
    installedHandler().set(std::move(handler));
}

CrashHandler crashHandler() {
    return installedHandler().get();
}

void detail::reportCurrentException(bool inObserver) {
    // Not a C++ exception: a cancelled thread is unwinding and must be allowed to.
    if (!std::current_exception()) throw;

    Crash crash{currentExceptionType(), {}};
    try {
        // Rethrown to sort it by type. The specific types must stay ahead of std::exception, their
        // base, which would catch them all. Something thrown that is no std::exception keeps an
        // empty reason and the default category.
        throw;
    } catch (const nlohmann::json::exception& error) {
        crash.reason = error.what();
        crash.category = Misuse::dictionary;
    } catch (const std::out_of_range& error) {
        crash.reason = error.what();
        crash.category = Misuse::arrayOrSet;
    } catch (const std::length_error& error) {
        crash.reason = error.what();
        crash.category = Misuse::string;
    } catch (const std::invalid_argument& error) {
        crash.reason = error.what();
        crash.category = Misuse::string;
    } catch (const std::exception& error) {
        crash.reason = error.what();
    } catch (...) {
    }
    // Where it happened outranks what was thrown.
    if (inObserver) crash.category = Misuse::notificationObserver;

    // The reason may quote the data that caused it, so only the handler gets to see it.
    try {
        // The handler is a copy, so it may be replaced while it runs. If it throws, the crash is
        // logged instead.
        if (const auto handler = crashHandler()) return handler(crash);
    } catch (...) {
    }
    log("uncaught exception: " + crash.type);
}

}  // namespace os::dispatch
