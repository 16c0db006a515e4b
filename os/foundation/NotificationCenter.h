#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "os/foundation/Guarded.h"

namespace os::foundation {

struct Notification {
    std::string_view name;
    const nlohmann::json& userInfo;  ///< null when the poster gave none
};

/// Delivers named notifications on the posting thread, in the order the observers were added,
/// each inside the crash guard. Safe on any thread.
class NotificationCenter {
public:
    using Observer = std::function<void(const Notification&)>;

    /// Observes for as long as it is held: reset or drop it to stop.
    using Token = std::shared_ptr<const void>;

    static NotificationCenter& defaultCenter();

    [[nodiscard]] Token addObserver(std::string_view name, Observer observer);

    void post(std::string_view name);
    void post(std::string_view name, const nlohmann::json& userInfo);

private:
    using Observers = std::vector<std::weak_ptr<const Observer>>;

    Guarded<std::map<std::string, Observers, std::less<>>> observers_;
};

}  // namespace os::foundation
