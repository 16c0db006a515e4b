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

}  // namespace

constinit const RequestLayer::Profile KXMVNetworkManager::kProfile{
    .timeout = std::chrono::seconds(10),
    .encryptedLayout = os::JsonLayout::compact,
    .platformId = [] { return KXPropsSDK::sharedInstance().platformId(); },
    .devicesInfo = [] { return KXPropsSDK::sharedInstance().devicesInfo(); },
    .willStart = showOverlay,
    .didFinish = [] { KXMVProgressView::dissmiss(); },
};

bool KXMVNetworkManager::isQuiet(Method method, std::string_view url) {
    const auto text = os::text::percentDecode(url);
    const auto holds = [&](std::string_view path) { return os::text::contains(text, path); };
    return std::ranges::any_of(kQuietPaths, holds) || (method == Method::get && holds("/boot/redlist"));
}

}  // namespace kx
