#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <future>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "common/Settings.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/foundation/PropertyList.h"
#include "sandbox/Sandbox.h"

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

bool isAccepted(const os::Json& answer) {
    return os::textOf(answer, "code") == "200";
}

bool postThroughLayer(const std::string& url) {
    const auto accepted = std::make_shared<std::promise<bool>>();
    auto result = accepted->get_future();
    SKXMVNetworkManager::PostWithURL(
        url, signedRoleReport(), [accepted](const auto& answer) { accepted->set_value(isAccepted(answer)); },
        [accepted](const auto&) { accepted->set_value(false); });
    return result.get();
}

/// The least a POST can cost: a ready-made body on a kept connection, on the calling thread.
class PlainPost {
public:
    PlainPost(const std::string& url, const std::string& body) {
        curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
        curl_easy_setopt(curl_.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &answer_);
        curl_easy_setopt(
            curl_.get(), CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t size, void* answer) {
                static_cast<std::string*>(answer)->append(bytes, size);
                return size;
            });
    }

    void addHeader(const std::string& line) {
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, headers_.get());
    }

    const std::string& perform() {
        answer_.clear();
        curl_easy_perform(curl_.get());
        return answer_;
    }

private:
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> curl_{curl_easy_init(), curl_easy_cleanup};
    std::string answer_;
};

// A role report through the request layer (signing, headers, threads, parsing) against the same bytes
// through bare libcurl. The two take turns, so that a busy machine weighs on both.
void SignedPostAgainstPlainCurl(benchmark::State& state) {
    sandbox::Sandbox server;
    const os::files::TemporaryFolder app;
    os::foundation::Bundle::main().setPath(app.path());
    os::foundation::Bundle::main().setDataPath(app.path());
    os::files::writeAtomically(app.path() / kx::settings::kFileName,
                               os::foundation::serializePropertyList(server.clientSettings()));

    const auto url = server.url("/role/index");
    if (!postThroughLayer(url)) return state.SkipWithError("the sandbox refused the request");
    const auto sample = server.requests().back();
    server.setRecording(false);
    PlainPost plain(url, sample.body);
    for (const auto& [name, value] : sample.headers) plain.addHeader(name + ": " + value);

    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::micro> layerTime{}, plainTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool accepted = postThroughLayer(url);
        const auto between = Clock::now();
        const auto& answer = plain.perform();
        plainTime += Clock::now() - between;
        layerTime += between - start;
        if (!accepted || !isAccepted(os::parseJson(answer))) return state.SkipWithError("a request failed");
    }
    state.counters["layer_us"] = {layerTime.count(), benchmark::Counter::kAvgIterations};
    state.counters["curl_us"] = {plainTime.count(), benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = layerTime / plainTime;
}
BENCHMARK(SignedPostAgainstPlainCurl)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
