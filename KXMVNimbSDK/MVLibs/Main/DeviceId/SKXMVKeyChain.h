#pragma once

#include <optional>
#include <string>

#include "os/security/Keychain.h"

namespace kx {

/// Texts in the keychain, each in an item of its own name. Safe on any thread.
class SKXMVKeyChain {
public:
    SKXMVKeyChain() = delete;

    static os::security::Keychain::Item getKeychainQueryMap(const std::string& serviceDomain);

    /// Replaces the item in one step: when that fails, the old text is still there.
    static bool setData(const std::string& text, const std::string& serviceDomain);
    /// Nothing when the item is missing or holds no text.
    static std::optional<std::string> getDataWithServiceDomain(const std::string& serviceDomain);
    static bool deleteDataWithServiceDomain(const std::string& serviceDomain);
};

}  // namespace kx
