#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVDeviceInfoUUID.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "os/device/Device.h"
#include "os/foundation/Guarded.h"
#include "os/foundation/Text.h"
#include "os/security/Crypto.h"

// The servers hold identifiers made from these very texts: any change to them makes every device a new one.
namespace kx {
namespace {

std::string MD5_16(std::string_view text) {
    return os::security::md5(text).substr(4, 8);
}

std::string dateText(std::optional<int64_t> seconds) {
    const std::time_t time = seconds.value_or(0);
    std::tm date{};
    if (!seconds || !gmtime_r(&time, &date)) return "(null)";
    char text[64];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &date)};
}

std::string systemText(const os::device::Attributes& device) {
    const auto shortSide = std::min(device.screenSize.width, device.screenSize.height);
    const auto boot = device.bootTime ? std::to_string(*device.bootTime / 10000) : "";
    return os::text::fixed(shortSide, 6) + "," + device.systemVersion + "," + boot + "," + device.name;
}

std::string hardwareText(const os::device::Attributes& device) {
    const auto longSide = std::max(device.screenSize.width, device.screenSize.height);
    const auto memory = std::to_string(static_cast<int32_t>(device.physicalMemory));
    const auto dates = dateText(device.systemFolderCreated) + "," + dateText(device.systemFolderModified);
    return os::text::fixed(longSide, 6) + "," + device.hardwareModel + "," + device.machine + "," + memory +
           "," + dates + "," + std::to_string(device.fileSystemSize);
}

}  // namespace

std::string SKXMVDeviceInfoUUID::createDeviceInfoUUID() {
    struct Made {
        uint64_t generation;
        std::string uuid;
    };
    // Every request of the platform core sends it, and it changes only with the attributes.
    static auto& last = *new os::Guarded<std::optional<Made>>;
    const auto generation = os::device::generation();
    if (auto known = last.with([&](const auto& made) {
            return made && made->generation == generation ? std::optional(made->uuid) : std::nullopt;
        })) {
        return *known;
    }
    const auto device = os::device::attributes();
    auto uuid = os::security::uuidText(MD5_16(hardwareText(device)) + MD5_16(systemText(device)));
    last.set(Made{generation, uuid});
    return uuid;
}

}  // namespace kx
