#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"

#include <mutex>

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVDeviceInfoUUID.h"
#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVKeyChain.h"
#include "os/device/Device.h"
#include "os/foundation/Text.h"
#include "os/foundation/UserDefaults.h"
#include "os/security/Crypto.h"

namespace kx {
namespace {

constexpr char kDeviceItem[] = "KXMVUUID-KeyChain-Device-Idfa";
constexpr char kKeychainItem[] = "KXMVUUID-KeyChain-ServiceDomain";
constexpr char kInstallKey[] = "KXMVUUID-Install";
constexpr char kAllZero[] = "00000000-0000-0000-0000-000000000000";

// Two threads that both find nothing stored must not each come away with an identifier of their own.
std::mutex& creationMutex() {
    static auto& mutex = *new std::mutex;
    return mutex;
}

bool isUsable(const std::string& identifier) {
    return !identifier.empty() && identifier != kAllZero;
}

std::string storedIn(const std::string& item) {
    return SKXMVKeyChain::getDataWithServiceDomain(item).value_or("");
}

// The identifier serves even when the keychain cannot be written. Every request asks for it, and
// reading is cheaper than writing the same text again.
std::string keepIn(const std::string& item, std::string identifier) {
    if (SKXMVKeyChain::getDataWithServiceDomain(item) != identifier) SKXMVKeyChain::setData(identifier, item);
    return identifier;
}

bool allowsTracking(const os::device::Attributes& device) {
    const auto majorVersion = os::text::integerValue(device.systemVersion);
    if (majorVersion >= 14) return device.trackingStatus == os::device::TrackingStatus::authorized;
    return majorVersion < 10 || !device.adTrackingLimited;
}

}  // namespace

SKXMVUUID& SKXMVUUID::shareManager() {
    static auto& manager = *new SKXMVUUID;
    return manager;
}

std::string SKXMVUUID::uuid() {
    return os::security::randomUuid();
}

std::string SKXMVUUID::uuidForDevice(const std::string& fingerprint) {
    if (!fingerprint.empty()) return keepIn(kDeviceItem, fingerprint);

    const std::lock_guard lock(creationMutex());
    if (auto stored = storedIn(kDeviceItem); isUsable(stored)) return stored;
    const auto advertising = uuidForIDFA();
    return keepIn(kDeviceItem, isUsable(advertising) ? advertising : uuid());
}

std::string SKXMVUUID::uuidForDeviceInfo() {
    return SKXMVDeviceInfoUUID::createDeviceInfoUUID();
}

std::string SKXMVUUID::uuidForIDFA() {
    const auto device = os::device::attributes();
    return allowsTracking(device) ? device.advertisingIdentifier : kAllZero;
}

std::optional<std::string> SKXMVUUID::uuidForIDFV() {
    return os::device::attributes().vendorIdentifier;
}

std::string SKXMVUUID::uuidForInstall() {
    const std::lock_guard lock(creationMutex());
    auto& defaults = os::foundation::UserDefaults::standard();
    if (const auto stored = defaults.get(kInstallKey); stored.is_string() && stored != "") {
        return os::textOf(stored);
    }
    const auto identifier = uuid();
    defaults.set(kInstallKey, identifier);
    defaults.synchronize();
    return identifier;
}

std::string SKXMVUUID::uuidForKeychain() {
    const std::lock_guard lock(creationMutex());
    const auto stored = storedIn(kKeychainItem);
    return stored.empty() ? keepIn(kKeychainItem, uuid()) : stored;
}

std::string SKXMVUUID::ensureAppOpenUUID() {
    return appOpenUUID_.with([](std::string& identifier) {
        if (identifier.empty()) identifier = uuid();
        return identifier;
    });
}

}  // namespace kx
