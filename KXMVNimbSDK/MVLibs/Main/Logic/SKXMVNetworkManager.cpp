#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"
#include "libKXMVNimbChannel/libKXMVNimbChannel.h"

namespace kx {

constinit const RequestLayer::Profile SKXMVNetworkManager::kProfile{
    .timeout = std::chrono::seconds(3),
    .encryptedLayout = os::JsonLayout::indented,
    .platformId = [] { return libKXMVNimbChannel::sharedInstance().platformId(); },
    .devicesInfo = [] { return SKXMVUUID::uuidForDevice(); },
};

}  // namespace kx
