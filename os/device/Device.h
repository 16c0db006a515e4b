#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "os/foundation/Geometry.h"

/// Facts about the device. They come from the Linux host; the game or a test may replace any of them.
namespace os::device {

enum class CpuType { other, x86, x86_64, arm, arm64 };
enum class TrackingStatus { notDetermined, restricted, denied, authorized };

struct Attributes {
    std::string name;
    std::string machine;        ///< as uname reports it, "x86_64"
    std::string hardwareModel;  ///< the product name
    std::string systemVersion;  ///< dotted numbers
    CpuType cpuType = CpuType::other;
    uint64_t physicalMemory = 0;
    uint64_t fileSystemSize = 0;  ///< of the file system that holds the home folder

    /// In seconds since 1970; nothing when unknown.
    std::optional<int64_t> bootTime;
    std::optional<int64_t> systemFolderCreated;
    std::optional<int64_t> systemFolderModified;

    /// Linux has no advertising identifier: it is all zero unless the game sets one.
    std::string advertisingIdentifier = "00000000-0000-0000-0000-000000000000";
    TrackingStatus trackingStatus = TrackingStatus::notDetermined;
    bool adTrackingLimited = true;
    std::optional<std::string> vendorIdentifier;

    /// In points, following the orientation.
    Size screenSize{667, 375};
};

/// Safe on any thread.
Attributes attributes();
/// The same as `attributes().machine`, without copying the rest.
std::string machine();
Size screenSize();
void update(const std::function<void(Attributes&)>& change);
/// Counts the updates, so that what is made of the attributes can be kept until they change.
uint64_t generation();

}  // namespace os::device
