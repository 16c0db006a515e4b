#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kx {

/// The pop-up queue, kept in the user defaults under "kPopViewMenu": what waits to be put in front of
/// the player ("1" lucky gift, "1_1" activity image, "2" time-limited offer, "7" level offer, "212" game
/// appointment, "21-<theme>" questionnaire, "22" service-center gift, "15", "18", "19", "20" pages).
/// Every change is written and synchronised at once. Main queue only.
class KXPopQueue {
public:
    static constexpr char kKey[] = "kPopViewMenu";

    KXPopQueue() = delete;

    /// The entries' texts in queue order; anything else that the defaults hold there is left out.
    static std::vector<std::string> entries();
    static void setEntries(const std::vector<std::string>& entries);
    static void clear() { setEntries({}); }

    static bool contains(std::string_view entry);
    static void append(const std::string& entry);
    /// Appends unless the entry is already there; answers whether it did.
    static bool appendOnce(const std::string& entry);
    static void removeAll(std::string_view entry);
};

}  // namespace kx
