#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVKeyChain.h"

#include "os/foundation/Guarded.h"
#include "os/foundation/PropertyList.h"

namespace kx {

using os::security::Keychain;

Keychain::Item SKXMVKeyChain::getKeychainQueryMap(const std::string& serviceDomain) {
    return {.service = serviceDomain, .account = serviceDomain};
}

bool SKXMVKeyChain::setData(const std::string& text, const std::string& serviceDomain) {
    const auto archive = os::foundation::serializePropertyList(text, os::foundation::PlistFormat::binary);
    return Keychain::setData(getKeychainQueryMap(serviceDomain), archive);
}

std::optional<std::string> SKXMVKeyChain::getDataWithServiceDomain(const std::string& serviceDomain) {
    struct Unarchived {
        std::string archive;
        std::optional<std::string> text;
    };
    // Every request reads the device identifier, and it is nearly always the same archive.
    static auto& last = *new os::Guarded<Unarchived>;

    auto archive = Keychain::data(getKeychainQueryMap(serviceDomain));
    if (!archive) return std::nullopt;
    if (auto known = last.with([&](const Unarchived& unarchived) {
            return unarchived.archive == *archive ? std::optional(unarchived.text) : std::nullopt;
        })) {
        return *known;
    }
    const auto root = os::foundation::parsePropertyList(*archive);
    // Read at every launch: an archive that cannot be read would otherwise stay for good.
    if (root.is_null()) {
        Keychain::setAsideDamaged();
        return std::nullopt;
    }
    auto text = root.is_string() ? std::optional(os::textOf(root)) : std::nullopt;
    last.set({std::move(*archive), text});
    return text;
}

bool SKXMVKeyChain::deleteDataWithServiceDomain(const std::string& serviceDomain) {
    return Keychain::remove(getKeychainQueryMap(serviceDomain));
}

}  // namespace kx
