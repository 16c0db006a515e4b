#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVKeyChain.h"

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
    const auto archive = Keychain::data(getKeychainQueryMap(serviceDomain));
    if (!archive) return std::nullopt;
    const auto root = os::foundation::parsePropertyList(*archive);
    return root.is_string() ? std::optional(os::textOf(root)) : std::nullopt;
}

bool SKXMVKeyChain::deleteDataWithServiceDomain(const std::string& serviceDomain) {
    return Keychain::remove(getKeychainQueryMap(serviceDomain));
}

}  // namespace kx
