#pragma once

#include <optional>
#include <string_view>

#include "os/dispatch/Timer.h"
#include "os/foundation/Guarded.h"

namespace os::net {

/// Whether the machine is on a network. Safe on any thread.
///
/// Left to itself it answers no only on clear evidence: the machine has a network adapter, and no
/// interface but loopback is up with an address. A container without adapters counts as reachable.
class Reachability {
public:
    /// Posted on the main queue for each change while the notifier runs, with a boolean under "reachable".
    static constexpr std::string_view kChangedNotification = "ReachabilityChanged";

    static Reachability& shared();

    bool isReachable() const;
    /// Overrules the machine's status, for a host that knows better or whose servers are on loopback.
    /// `std::nullopt` goes back to the machine's.
    void setReachable(std::optional<bool> reachable);

    void startNotifier();
    void stopNotifier();

private:
    struct State {
        std::optional<bool> forced;
        std::optional<bool> reported;  ///< set while the notifier runs
        dispatch::Timer poll;
    };

    Reachability() = default;
    void refresh(State& state);

    Guarded<State> state_;
};

}  // namespace os::net
