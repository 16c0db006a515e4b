#include "os/foundation/Bundle.h"

#include <cstdlib>

#include "os/foundation/Files.h"
#include "os/foundation/Log.h"
#include "os/foundation/PropertyList.h"

namespace os::foundation {
namespace {

namespace fs = std::filesystem;

fs::path executablePath() {
    std::error_code error;
    auto path = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("./app") : path;
}

fs::path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local/share";
}

}  // namespace

Bundle::Bundle()
    : executable_(executablePath()), executableName_(executable_.filename()), path_(executable_.parent_path()) {}

Bundle& Bundle::main() {
    static auto& bundle = *new Bundle;
    return bundle;
}

fs::path Bundle::path() const {
    return path_.get();
}

void Bundle::setPath(fs::path path) {
    path_.set(std::move(path));
    ++pathGeneration_;
}

fs::path Bundle::dataPath() const {
    auto path = dataPath_.get();
    return path.empty() ? userDataFolder() / identifier() : path;
}

void Bundle::setDataPath(fs::path path) {
    dataPath_.set(std::move(path));
}

std::string Bundle::identifier() const {
    auto identifier = textOf(*propertyList("Info.plist"), "CFBundleIdentifier");
    return isBlank(identifier) ? executableName_ : identifier;
}

std::shared_ptr<const Json> Bundle::propertyList(const std::string& name) const {
    // Every request reads settings several times. The folder is watched, so that a file is looked at
    // again only after something in the folder changed; then a file whose inode, size and times are
    // those of the last reading is taken as unchanged. Settings are written by replacing the file,
    // which gives it a new inode; a missing file stays missing until it has a stamp. Where the watch
    // cannot vouch for a file (a link, say), it is looked at every time.
    const uint64_t generation = pathGeneration_;
    auto& watch = files::FolderWatch::shared();
    std::optional<uint64_t> changes;
    auto unchanged = files_.with([&](Files& files) -> std::shared_ptr<const Json> {
        if (files.watchedGeneration != generation) {
            watch.follow(this, path());
            files.watchedGeneration = generation;
        }
        changes = watch.changes(this);
        const auto known = files.parsed.find(name);
        if (known == files.parsed.end()) return nullptr;
        auto& file = known->second;
        if (file.folderGeneration != generation) return nullptr;
        if (changes && file.unchangedSince == changes) return file.value;
        if (files::stampOf(file.path) != file.stamp) return nullptr;
        if (file.watchable && changes) file.unchangedSince = changes;
        return file.value;
    });
    if (unchanged) return unchanged;

    const auto where = path() / name;
    const bool watchable = files::isWatchableIn(where);
    const auto stamp = files::stampOf(where);
    auto bytes = files::readStored(where, files::Links::follow).value_or("");
    bool malformed = false;
    auto value = files_.with([&](Files& files) {
        auto& file = files.parsed[name];
        file.path = where;
        file.folderGeneration = generation;
        file.stamp = stamp;
        file.watchable = watchable;
        // Counted before the file was looked at: a change since then shows in a later count.
        file.unchangedSince = watchable && files.watchedGeneration == generation ? changes : std::nullopt;
        if (!file.value || file.bytes != bytes) {
            file.value = std::make_shared<const Json>(parsePropertyList(bytes));
            file.bytes = std::move(bytes);
            malformed = file.value->is_null() && !file.bytes.empty();
        }
        return file.value;
    });
    if (malformed) log(name + " is not a valid property list");
    return value;
}

}  // namespace os::foundation
