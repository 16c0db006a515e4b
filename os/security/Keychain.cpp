#include "os/security/Keychain.h"

#include "os/foundation/Bundle.h"
#include "os/foundation/DictionaryFile.h"
#include "os/foundation/Files.h"
#include "os/foundation/Guarded.h"
#include "os/foundation/Text.h"
#include "os/security/Crypto.h"

namespace os::security {
namespace {

std::filesystem::path storePath() {
    return foundation::Bundle::main().dataPath() / "keychain.json";
}

std::string keyOf(const Keychain::Item& item) {
    return text::percentEncode(item.service) + "/" + text::percentEncode(item.account);
}

struct ParsedStore {
    std::filesystem::path path;
    std::optional<files::Stamp> stamp;
    std::shared_ptr<const Json> items;
};

Guarded<ParsedStore>& parsed() {
    static auto& parsed = *new Guarded<ParsedStore>;
    return parsed;
}

// Every request reads the device identifier. The file is parsed again only once it has changed.
std::shared_ptr<const Json> storedItems() {
    const auto path = storePath();
    const auto stamp = files::stampOf(path);
    if (auto known = parsed().with([&](const ParsedStore& last) {
            return stamp && last.stamp == stamp && last.path.native() == path.native() ? last.items : nullptr;
        })) {
        return known;
    }
    auto items = std::make_shared<const Json>(foundation::readDictionaryFile(path));
    // Read after the stamp: a change in between makes the next read look again.
    parsed().set({path, stamp, items});
    return items;
}

bool store(const Keychain::Item& item, Json value) {
    const bool stored =
        foundation::updateDictionaryFile(storePath(), Json::object({{keyOf(item), std::move(value)}}));
    // A file's times move in steps of a few milliseconds: a write within one step may keep its stamp.
    parsed().set({});
    return stored;
}

}  // namespace

std::optional<std::string> Keychain::data(const Item& item) {
    const auto items = storedItems();
    const auto& stored = field(*items, keyOf(item));
    return stored.is_string() ? base64Decode(textOf(stored)) : std::nullopt;
}

bool Keychain::setData(const Item& item, std::string_view data) {
    return store(item, base64Encode(data));
}

bool Keychain::remove(const Item& item) {
    return data(item) && store(item, nullptr);
}

}  // namespace os::security
