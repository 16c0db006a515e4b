#include "os/foundation/DictionaryFile.h"

#include <mutex>
#include <set>

#include "os/foundation/Files.h"
#include "os/foundation/Log.h"

namespace os::foundation {
namespace {

namespace fs = std::filesystem;

std::recursive_mutex& storeMutex() {
    static auto& mutex = *new std::recursive_mutex;  // a log sink may store something itself
    return mutex;
}

bool isPresent(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool setAside(const fs::path& path) {
    fs::path spare;
    int number = 0;
    do {
        spare = path.string() + ".damaged-" + std::to_string(++number);
    } while (isPresent(spare));

    std::error_code error;
    fs::rename(path, spare, error);
    if (!error) log(path.string() + " was damaged and is kept as " + spare.filename().string());
    return !error;
}

}  // namespace

Json readDictionaryFile(const fs::path& path) {
    auto stored = parseJson(files::readStored(path).value_or(""));
    return stored.is_object() ? std::move(stored) : Json::object();
}

bool updateDictionaryFile(const fs::path& path, const Json& changes) {
    const std::lock_guard lock(storeMutex());

    const auto bytes = files::readStored(path);
    if (!bytes && isPresent(path)) return false;
    auto stored = parseJson(bytes.value_or("{}"));
    const bool damaged = !stored.is_object();
    if (damaged) stored = Json::object();

    bool changed = false;
    for (const auto& [key, value] : changes.items()) {
        if (field(stored, key) == value) continue;
        changed = true;
        stored.erase(key);
        if (!value.is_null()) stored[key] = value;
    }
    if (!changed) return true;
    const bool written =
        (!damaged || setAside(path)) && files::writeAtomically(path, jsonText(stored, JsonLayout::indented));
    if (written) return true;
    static auto& failed = *new std::set<fs::path>;
    if (failed.insert(path).second) log("cannot write " + path.string());
    return false;
}

bool setAsideDamaged(const fs::path& path) {
    const std::lock_guard lock(storeMutex());
    return isPresent(path) && setAside(path);
}

}  // namespace os::foundation
