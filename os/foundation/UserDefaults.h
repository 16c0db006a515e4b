#pragma once

#include <mutex>
#include <string>

#include "os/foundation/Value.h"

namespace os::foundation {

/// Small values that outlast the process, kept in the app's data folder. Safe on any thread.
class UserDefaults {
public:
    static UserDefaults& standard();

    /// Null when nothing is stored.
    Json get(const std::string& key) const;

    /// Readers see the change at once; it reaches the disk with synchronize(). Null removes the key.
    void set(const std::string& key, Json value);
    void remove(const std::string& key) { set(key, nullptr); }

    /// False when the file could not be written; the changes then wait for the next attempt.
    bool synchronize();

private:
    mutable std::recursive_mutex mutex_;
    Json unsaved_ = Json::object();
};

}  // namespace os::foundation
