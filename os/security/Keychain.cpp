#include "os/security/Keychain.h"

#include "os/foundation/Bundle.h"
#include "os/foundation/DictionaryFile.h"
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

bool store(const Keychain::Item& item, Json value) {
    return foundation::updateDictionaryFile(storePath(), Json::object({{keyOf(item), std::move(value)}}));
}

}  // namespace

std::optional<std::string> Keychain::data(const Item& item) {
    const auto items = foundation::readDictionaryFile(storePath());
    const auto& stored = field(items, keyOf(item));
    return stored.is_string() ? base64Decode(textOf(stored)) : std::nullopt;
}

bool Keychain::setData(const Item& item, std::string_view data) {
    return store(item, base64Encode(data));
}

bool Keychain::remove(const Item& item) {
    return data(item) && store(item, nullptr);
}

}  // namespace os::security
