#pragma once

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVDeviceInfoUUID.h"

namespace kx {

/// The props center's name for the device fingerprint.
using KXMVDeviceInfoUUID = SKXMVDeviceInfoUUID;

}  // namespace kx
