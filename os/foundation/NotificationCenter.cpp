/*
 * Keeps observers by name as weak references and calls those whose token is still held. Dropping a
 * token therefore ends delivery without any call to the center, and the next addObserver under
 * that name sweeps out the expired entry.
 */
#include "os/foundation/NotificationCenter.h"

#include "os/dispatch/CrashGuard.h"
#include "os/foundation/Value.h"

namespace os::foundation {

NotificationCenter& NotificationCenter::defaultCenter() {
    // Never destroyed, so it stays usable while static objects are torn down at exit.
    static auto& center = *new NotificationCenter;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(std::string_view name, Observer observer) {
    auto token = std::make_shared<const Observer>(std::move(observer));
    observers_.with([&](auto& all) {
        auto& observers = all[std::string(name)];
        std::erase_if(observers, [](const auto& entry) { return entry.expired(); });
        observers.push_back(token);
    });
    return token;
}

void NotificationCenter::post(std::string_view name) {
    post(name, nullptr);
}

void NotificationCenter::post(std::string_view name, const Json& userInfo) {
    // A copy, so that observers may add and remove observers.
    const auto observers = observers_.with([&](const auto& all) {
        const auto found = all.find(name);
        return found == all.end() ? Observers() : found->second;
    });
    for (const auto& entry : observers) {
        // The lock keeps the observer alive through its call, even if its token is dropped
        // meanwhile.
        if (const auto observer = entry.lock())
            dispatch::guardedObserver([&] { (*observer)({name, userInfo}); });
    }
}

}  // namespace os::foundation
