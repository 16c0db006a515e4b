/*
 * Lays unsaved changes over a dictionary file: a read takes the pending value if there is one,
 * else reads the file afresh. One mutex covers both.
 */
#include "os/foundation/UserDefaults.h"

#include "os/foundation/Bundle.h"
#include "os/foundation/DictionaryFile.h"

namespace os::foundation {
namespace {

std::filesystem::path storePath() {
    return Bundle::main().dataPath() / "defaults.json";
}

}  // namespace

UserDefaults& UserDefaults::standard() {
    static auto& defaults = *new UserDefaults;
    return defaults;
}

Json UserDefaults::get(const std::string& key) const {
    const std::lock_guard lock(mutex_);
    return unsaved_.contains(key) ? unsaved_.at(key) : field(readDictionaryFile(storePath()), key);
}

void UserDefaults::set(const std::string& key, Json value) {
    const std::lock_guard lock(mutex_);
    // A null stays as a pending entry, so get() finds it instead of the file's older value.
    unsaved_[key] = std::move(value);
}

bool UserDefaults::synchronize() {
    const std::lock_guard lock(mutex_);
    if (!updateDictionaryFile(storePath(), unsaved_)) return false;
    unsaved_.clear();
    return true;
}

}  // namespace os::foundation
