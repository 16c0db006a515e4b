#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"
#include "libKXMVNimbChannel/libKXMVNimbChannel.h"

namespace kx {

namespace {

// Every other answer is a few hundred bytes. A skin list is cut short after parsing, with a log line
// that says how long it was, so it may be longer.
constexpr RequestLayer::AnswerCap kAnswerCaps[] = {
    {"/api/v1/menu/imgUrl/", 256 << 10},
    {"/Game/OpenService/", 64 << 10},
    {"/notice/index", 64 << 10},
};

}  // namespace

constinit const RequestLayer::Profile SKXMVNetworkManager::kProfile{
    .timeout = std::chrono::seconds(3),
    .encryptedLayout = os::JsonLayout::indented,
    .platformId = [] { return libKXMVNimbChannel::sharedInstance().platformId(); },
    .devicesInfo = [] { return SKXMVUUID::uuidForDevice(); },
    .willStart = nullptr,
    .didFinish = nullptr,
    .answerCaps = kAnswerCaps,
    .maxAnswerBytes = 16 << 10,
};

}  // namespace kx
