#include "os/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "os/foundation/NotificationCenter.h"
#include "os/foundation/Value.h"

namespace os::net {
namespace {

constexpr dispatch::Seconds kPollInterval{2};

bool isConnected(const ifaddrs& interface) {
    const auto family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK) &&
           (family == AF_INET || family == AF_INET6);
}

// Tunnels, bridges and the kernel's placeholder interfaces have no device behind them.
bool isAdapter(const ifaddrs& interface) {
    return access(("/sys/class/net/" + std::string(interface.ifa_name) + "/device").c_str(), F_OK) == 0;
}

bool probe() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    const auto any = [&](bool (*matches)(const ifaddrs&)) {
        for (const auto* interface = first; interface; interface = interface->ifa_next) {
            if (matches(*interface)) return true;
        }
        return false;
    };
    return any(isConnected) || !any(isAdapter);
}

bool statusGiven(std::optional<bool> forced) {
    return forced ? *forced : probe();
}

}  // namespace

Reachability& Reachability::shared() {
    static auto& reachability = *new Reachability;
    return reachability;
}

bool Reachability::isReachable() const {
    return statusGiven(state_.with([](const State& state) { return state.forced; }));
}

void Reachability::setReachable(std::optional<bool> reachable) {
    state_.with([&](State& state) {
        state.forced = reachable;
        refresh(state);
    });
}

void Reachability::startNotifier() {
    state_.with([&](State& state) {
        if (!state.reported) state.reported = statusGiven(state.forced);
        refresh(state);
    });
}

void Reachability::stopNotifier() {
    state_.with([](State& state) {
        state.reported.reset();
        state.poll.cancel();
    });
}

void Reachability::refresh(State& state) {
    if (!state.reported) return;

    const bool reachable = statusGiven(state.forced);
    if (std::exchange(*state.reported, reachable) != reachable) {
        dispatch::mainQueue().async([reachable] {
            foundation::NotificationCenter::defaultCenter().post(kChangedNotification,
                                                                 {{"reachable", reachable}});
        });
    }
    state.poll = state.forced ? dispatch::Timer()
                              : dispatch::Timer::once(dispatch::globalQueue(), kPollInterval, [this] {
                                    state_.with([this](State& current) { refresh(current); });
                                });
}

}  // namespace os::net
