/*
 * Compares posts through the two request layers with the same exchange done by plain curl.
 * postThroughLayer() turns a layer's callbacks into a blocking call, and compareWithPlainCurl()
 * gets that call as a lambda. Each form is signed inside the lambda, so signing counts as part of
 * the layer's cost.
 */
#include <benchmark/benchmark.h>

#include <future>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVNetworkManager.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsRequest.h"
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
    // The sign covers user id, game id, service id, random string and key, in that order. The
    // first four are also sent as fields, so a value changed in one place must be changed in the
    // other.
    const auto sign =
        KXMVJoyDataFormat::KXMVMD5WithNSString("100001" + gameId + "7" + random + kx::settings::sdkSignKey());
    return {
        {"super_user_id", "100001"}, {"game_id", gameId},   {"service_id", "7"},  {"service_name", "一区"},
        {"role_id", "42"},           {"role_name", "勇者"}, {"role_level", "30"}, {"os_type", "2"},
        {"random", random},          {"sign", sign}};
}

template <class Layer>
bench::Outcome postThroughLayer(const std::string& url, const os::Json& fields) {
    // Shared because both callbacks hold it and a promise cannot be copied. It can be set only
    // once; a second set_value would throw.
    const auto answered = std::make_shared<std::promise<bench::Outcome>>();
    auto result = answered->get_future();
    Layer::PostWithURL(
        url, fields,
        [answered](const auto& answer) {
            // The time is taken inside the callback, so waking the waiting thread is not counted.
            answered->set_value({kx::isAccepted(answer), bench::Clock::now()});
        },
        [answered](const auto&) { answered->set_value(false); });
    // This blocks the calling thread, so the callback has to arrive on another one.
    return result.get();
}

// A role report through the request layer: signing, headers, threads and parsing.
void SignedPostAgainstPlainCurl(benchmark::State& state) {
    bench::SandboxApp app;
    app.compareWithPlainCurl(state, [url = app.server.url("/role/index")] {
        return postThroughLayer<SKXMVNetworkManager>(url, signedRoleReport());
    });
}
BENCHMARK(SignedPostAgainstPlainCurl)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The coin shop's gift list through the props request layer, signed as every props form is.
void SignedPropsPostAgainstPlainCurl(benchmark::State& state) {
    bench::SandboxApp app;
    const auto role = bench::sandboxRole();
    app.compareWithPlainCurl(state, [url = app.server.url("/shop/gift"), role] {
        return postThroughLayer<kx::KXMVNetworkManager>(url, kx::KXPropsRequest::shortSignedForm(role));
    });
}
BENCHMARK(SignedPropsPostAgainstPlainCurl)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
