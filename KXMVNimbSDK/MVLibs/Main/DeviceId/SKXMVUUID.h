#pragma once

#include <optional>
#include <string>

#include "os/foundation/Guarded.h"

namespace kx {

/// The identifiers of the device, the installation and this run, all shaped like upper-case UUIDs.
/// Safe on any thread.
class SKXMVUUID {
public:
    static SKXMVUUID& shareManager();

    /// A new random identifier.
    static std::string uuid();

    /// The text by which the servers know this device. It is kept in the keychain too.
    static std::string uuidForDevice() { return uuidForDevice(uuidForDeviceInfo()); }
    /// The same from a given fingerprint. Without one it falls back on the identifier in the keychain,
    /// then the advertising identifier, then a random one.
    static std::string uuidForDevice(const std::string& fingerprint);

    /// The fingerprint of SKXMVDeviceInfoUUID.
    static std::string uuidForDeviceInfo();
    /// The advertising identifier; all zero unless the player allows tracking.
    static std::string uuidForIDFA();
    static std::optional<std::string> uuidForIDFV();

    /// Random identifiers that last as long as the user defaults, the keychain and the process.
    static std::string uuidForInstall();
    static std::string uuidForKeychain();
    static std::string uuidForAppOpen() { return shareManager().ensureAppOpenUUID(); }

    std::string appOpenUUID() const { return appOpenUUID_.get(); }
    void setAppOpenUUID(std::string identifier) { appOpenUUID_.set(std::move(identifier)); }

protected:
    SKXMVUUID() = default;

    std::string ensureAppOpenUUID();

private:
    os::Guarded<std::string> appOpenUUID_;
};

}  // namespace kx
