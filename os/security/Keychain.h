#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace os::security {

/// Generic-password items in one file of the app's data folder that only the owner may read.
/// Safe on any thread.
class Keychain {
public:
    struct Item {
        std::string service;
        std::string account;
        bool operator==(const Item&) const = default;
    };

    static std::optional<std::string> data(const Item& item);
    /// Adds the item or replaces it in one step. Storing what is already there writes nothing.
    static bool setData(const Item& item, std::string_view data);
    /// False when there is no such item or the store cannot be written.
    static bool remove(const Item& item);
    /// For an item whose data its reader cannot make sense of: the whole store is set aside as a
    /// damaged store is, and the next change starts a fresh one.
    static void setAsideDamaged();
};

}  // namespace os::security
