#include "KXJOYSDK/MVLibs/Main/Logic/KXMVNetworkManager.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVProgressView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Text.h"

namespace kx {
namespace {

using Method = os::net::HttpRequest::Method;

constexpr std::string_view kQuietPaths[] = {"/report/online", "/boot/level", "/crash/index", "/report/boot",
                                            "/newmenu/index", "/shop/gift",  "/shop/index"};

void showOverlay(const os::net::HttpRequest& request) {
    if (KXMVNetworkManager::isQuiet(request.method, request.url)) return;
    if (request.method == Method::post) return KXMVProgressView::show();
    os::dispatch::mainQueue().async([] { KXMVProgressView::show(); });
}

// The menus carry every page's items; the other lists a page's worth.
constexpr RequestLayer::AnswerCap kAnswerCaps[] = {
    {"/newmenu/index", 1 << 20},
    {"/shop/index", 256 << 10},
    {"/shop/gift", 256 << 10},
    {"/boot/redlist", 256 << 10},
    {"/getprop/daymenu", 256 << 10},
    {"/infinitebrush/getall", 256 << 10},
    {"/question/list", 256 << 10},
    // The answer to a submitted step is the same questionnaire again.
    {"/question/answer/select", 256 << 10},
    {"/privileges/warOrder/list", 256 << 10},
    {"/gameRecommend/findGameRecommendList", 256 << 10},
    {"/comBackPrivileges/api/findComeBackList", 256 << 10},
};

}  // namespace

constinit const RequestLayer::Profile KXMVNetworkManager::kProfile{
    .timeout = std::chrono::seconds(10),
    .encryptedLayout = os::JsonLayout::compact,
    .platformId = [] { return KXPropsSDK::sharedInstance().platformId(); },
    .devicesInfo = [] { return KXPropsSDK::sharedInstance().devicesInfo(); },
    .willStart = showOverlay,
    .didFinish = [] { KXMVProgressView::dissmiss(); },
    .answerCaps = kAnswerCaps,
    .maxAnswerBytes = 64 << 10,
};

bool KXMVNetworkManager::isQuiet(Method method, std::string_view url) {
    const auto text = os::text::percentDecode(url);
    const auto holds = [&](std::string_view path) { return os::text::contains(text, path); };
    return std::ranges::any_of(kQuietPaths, holds) || (method == Method::get && holds("/boot/redlist"));
}

}  // namespace kx
