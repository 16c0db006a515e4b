#include "os/security/Keychain.h"

#include "os/foundation/Bundle.h"
#include "os/foundation/DictionaryFile.h"
#include "os/foundation/Files.h"
#include "os/foundation/Guarded.h"
#include "os/foundation/Text.h"
#include "os/security/Crypto.h"

namespace os::security {
namespace {

constexpr char kStoreName[] = "keychain.json";

std::filesystem::path storePath() {
    return foundation::Bundle::main().dataPath() / kStoreName;
}

std::string keyOf(const Keychain::Item& item) {
    return text::percentEncode(item.service) + "/" + text::percentEncode(item.account);
}

struct ParsedStore {
    std::filesystem::path folder;
    std::optional<files::Stamp> stamp;
    std::shared_ptr<const Json> items;
    /// While the folder's changes stay at this count, the file is as it was read.
    std::optional<uint64_t> unchangedSince;
};

struct Store {
    ParsedStore last;
    std::filesystem::path watchedFolder;
};

Guarded<Store>& cache() {
    static auto& cache = *new Guarded<Store>;
    return cache;
}

// Every request reads the device identifier. The file is looked at again only after something in its
// folder changed, and parsed again only once it has changed.
std::shared_ptr<const Json> storedItems() {
    const auto folder = foundation::Bundle::main().dataPath();
    auto& watch = files::FolderWatch::shared();
    std::optional<uint64_t> changes;
    if (auto known = cache().with([&](Store& store) -> std::shared_ptr<const Json> {
            if (store.watchedFolder.native() != folder.native()) {
                watch.follow(&store, folder);
                store.watchedFolder = folder;
            }
            changes = watch.changes(&store);
            const auto& last = store.last;
            const bool same = last.items && last.folder.native() == folder.native();
            return same && changes && last.unchangedSince == changes ? last.items : nullptr;
        })) {
        return known;
    }
    const auto path = folder / kStoreName;
    const bool watchable = files::isWatchableIn(path);
    const auto stamp = files::stampOf(path);
    if (auto known = cache().with([&](Store& store) {
            auto& last = store.last;
            const bool same = stamp && last.stamp == stamp && last.folder.native() == folder.native();
            if (same && watchable && changes) last.unchangedSince = changes;
            return same ? last.items : nullptr;
        })) {
        return known;
    }
    auto items = std::make_shared<const Json>(foundation::readDictionaryFile(path));
    // Read after the stamp and the count: a change in between makes the next read look again.
    cache().with([&](Store& store) {
        store.last = {folder, stamp, items, watchable ? changes : std::nullopt};
    });
    return items;
}

void forgetStore() {
    // A file's times move in steps of a few milliseconds: a write within one step may keep its stamp.
    // The folder may have been made just now.
    cache().with([](Store& store) {
        store.last = {};
        store.watchedFolder.clear();
    });
}

bool store(const Keychain::Item& item, Json value) {
    const bool stored =
        foundation::updateDictionaryFile(storePath(), Json::object({{keyOf(item), std::move(value)}}));
    forgetStore();
    return stored;
}

}  // namespace

std::optional<std::string> Keychain::data(const Item& item) {
    const auto items = storedItems();
    const auto& stored = field(*items, keyOf(item));
    return stored.is_string() ? base64Decode(stored.get_ref<const std::string&>()) : std::nullopt;
}

bool Keychain::setData(const Item& item, std::string_view data) {
    return store(item, base64Encode(data));
}

bool Keychain::remove(const Item& item) {
    return data(item) && store(item, nullptr);
}

void Keychain::setAsideDamaged() {
    foundation::setAsideDamaged(storePath());
    forgetStore();
}

}  // namespace os::security
