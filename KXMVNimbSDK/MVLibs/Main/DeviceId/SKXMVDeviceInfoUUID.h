#pragma once

#include <string>

namespace kx {

class SKXMVDeviceInfoUUID {
public:
    SKXMVDeviceInfoUUID() = delete;

    /// A fingerprint of the device in the shape of an upper-case UUID. Its first half follows the
    /// hardware; its second half changes with a restart, a system update or a new device name.
    static std::string createDeviceInfoUUID();
};

}  // namespace kx
