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

Bundle::Bundle() : executable_(executablePath()), path_(executable_.parent_path()) {}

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
    return isBlank(identifier) ? executable_.filename().string() : identifier;
}

std::shared_ptr<const Json> Bundle::propertyList(const std::string& name) const {
    // Every request reads settings several times: a file whose inode, size and times are those of
    // the last reading is taken as unchanged. Settings are written by replacing the file, which gives
    // it a new inode; a missing file stays missing until it has a stamp. The one look at the file is
    // made under the lock, which is cheaper than taking its path out.
    const uint64_t generation = pathGeneration_;
    auto unchanged = parsed_.with([&](auto& parsed) -> std::shared_ptr<const Json> {
        const auto known = parsed.find(name);
        if (known == parsed.end() || known->second.folderGeneration != generation) return nullptr;
        return files::stampOf(known->second.path) == known->second.stamp ? known->second.value : nullptr;
    });
    if (unchanged) return unchanged;

    const auto where = path() / name;
    const auto stamp = files::stampOf(where);
    auto bytes = files::readStored(where, files::Links::follow).value_or("");
    bool malformed = false;
    auto value = parsed_.with([&](auto& parsed) {
        auto& file = parsed[name];
        file.path = where;
        file.folderGeneration = generation;
        file.stamp = stamp;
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
