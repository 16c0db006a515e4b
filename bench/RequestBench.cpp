#include <benchmark/benchmark.h>

#include <future>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "bench/SandboxApp.h"
#include "common/Settings.h"

namespace {

using kx::KXMVJoyDataFormat;
using kx::SKXMVNetworkManager;

os::Json signedRoleReport() {
    const auto gameId = KXMVJoyDataFormat::KXMVGetGameID();
    const auto random = KXMVJoyDataFormat::KXMVMD5GetRandomStr();
    const auto sign =
        KXMVJoyDataFormat::KXMVMD5WithNSString("100001" + gameId + "7" + random + kx::settings::sdkSignKey());
    return {
        {"super_user_id", "100001"}, {"game_id", gameId},   {"service_id", "7"},  {"service_name", "一区"},
        {"role_id", "42"},           {"role_name", "勇者"}, {"role_level", "30"}, {"os_type", "2"},
        {"random", random},          {"sign", sign}};
}

bool postThroughLayer(const std::string& url) {
    const auto accepted = std::make_shared<std::promise<bool>>();
    auto result = accepted->get_future();
    SKXMVNetworkManager::PostWithURL(
        url, signedRoleReport(),
        [accepted](const auto& answer) { accepted->set_value(kx::isAccepted(answer)); },
        [accepted](const auto&) { accepted->set_value(false); });
    return result.get();
}

// A role report through the request layer: signing, headers, threads and parsing.
void SignedPostAgainstPlainCurl(benchmark::State& state) {
    bench::SandboxApp app;
    app.compareWithPlainCurl(state, [url = app.server.url("/role/index")] { return postThroughLayer(url); });
}
BENCHMARK(SignedPostAgainstPlainCurl)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
