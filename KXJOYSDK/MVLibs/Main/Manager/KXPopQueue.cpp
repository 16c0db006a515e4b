/*
 * Keeps an ordered list of strings in the user defaults, with no copy in memory: reads load the
 * stored array afresh, and edits write it back whole.
 */
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"

#include <algorithm>

#include "os/foundation/UserDefaults.h"
#include "os/foundation/Value.h"

namespace kx {
namespace {

using os::foundation::UserDefaults;

template <class Change>
void change(Change&& edit) {
    // The edit works on a local copy, so nothing changes in the store until setEntries runs.
    auto entries = KXPopQueue::entries();
    edit(entries);
    KXPopQueue::setEntries(entries);
}

}  // namespace

std::vector<std::string> KXPopQueue::entries() {
    std::vector<std::string> entries;
    const auto stored = UserDefaults::standard().get(kKey);
    // A missing or non-array value reads as an empty queue; non-string elements are skipped, so
    // the next edit drops them from the store.
    if (!stored.is_array()) return entries;
    for (const auto& entry : stored) {
        if (entry.is_string()) entries.push_back(entry.get<std::string>());
    }
    return entries;
}

void KXPopQueue::setEntries(const std::vector<std::string>& entries) {
    UserDefaults::standard().set(kKey, os::Json(entries));
    UserDefaults::standard().synchronize();
}

bool KXPopQueue::contains(std::string_view entry) {
    const auto all = entries();
    return std::ranges::find(all, entry) != all.end();
}

void KXPopQueue::append(const std::string& entry) {
    change([&](auto& entries) { entries.push_back(entry); });
}

// Returns false and writes nothing if an equal entry is queued; append itself permits duplicates.
bool KXPopQueue::appendOnce(const std::string& entry) {
    if (contains(entry)) return false;
    append(entry);
    return true;
}

// Matches whole strings: removing "7" from "7", "2", "7" leaves "2", while "21-7" would stay.
void KXPopQueue::removeAll(std::string_view entry) {
    change([&](auto& entries) { std::erase(entries, entry); });
}

}  // namespace kx
