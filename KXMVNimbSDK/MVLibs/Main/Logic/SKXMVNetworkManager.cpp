#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"
#include "libKXMVNimbChannel/libKXMVNimbChannel.h"

namespace kx {

constinit const RequestLayer::Profile SKXMVNetworkManager::kProfile{
    .timeout = std::chrono::seconds(3),
    .encryptedLayout = os::JsonLayout::indented,
    .platformId = [] { return libKXMVNimbChannel::sharedInstance().platformId(); },
    .devicesInfo = [] { return SKXMVUUID::uuidForDevice(); },
    .willStart = nullptr,
    .didFinish = nullptr,
    // The longest of its answers, a skin or server-opening list, is a few kilobytes.
    .maxAnswerBytes = 128 << 10,
};

}  // namespace kx
