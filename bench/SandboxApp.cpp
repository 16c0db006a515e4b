/*
 * Sets up an app on a sandbox server of its own and times an SDK operation against a bare libcurl
 * POST. The constructor must have written the settings file before an operation runs, since the
 * SDK finds its server through it. The comparison runs the operation once, takes the request that
 * the sandbox recorded last, and replays it in turn with the operation.
 */
#include "bench/SandboxApp.h"

#include <curl/curl.h>

#include "KXMVNimbSDK/MVLibs/Main/Logic/RequestLayer.h"
#include "common/Settings.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/foundation/PropertyList.h"
#include "os/net/Reachability.h"

namespace bench {

kx::KXJSuperRoleModel sandboxRole() {
    kx::KXJSuperRoleModel role;
    role.super_user_id = "100001";
    role.superrole_id = "500001";
    role.role_id = "r-1";
    role.game_id = "1001";
    role.service_id = "1";
    role.service_name = "青龙一区";
    role.role_name = "云游侠";
    role.platform_id = "40061";
    return role;
}
namespace {

/// The least a POST can cost: a ready-made body on a kept connection, on the calling thread.
class PlainPost {
public:
    PlainPost(const std::string& url, const std::string& body) {
        curl_easy_setopt(curl_.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_.get(), CURLOPT_PROXY, "");
        // libcurl copies the body here, so the caller's string may go. With no size set, it reads
        // up to the first NUL.
        curl_easy_setopt(curl_.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
        // The handle keeps this address, so a PlainPost must not be moved.
        curl_easy_setopt(curl_.get(), CURLOPT_WRITEDATA, &answer_);
        // The plus turns the lambda into the plain function pointer that a variadic call needs.
        // Returning fewer bytes than came would abort the transfer.
        curl_easy_setopt(
            curl_.get(), CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t size, void* answer) {
                static_cast<std::string*>(answer)->append(bytes, size);
                return size;
            });
    }

    void addHeader(const std::string& line) {
        // Appending to a list returns the same head, so the pointer is released first; reset()
        // would otherwise free the list it is given.
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        curl_easy_setopt(curl_.get(), CURLOPT_HTTPHEADER, headers_.get());
    }

    const std::string& perform() {
        answer_.clear();
        curl_easy_perform(curl_.get());
        return answer_;
    }

private:
    // Declared before the handle and so destroyed after it, as the handle still points to the
    // list.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> curl_{curl_easy_init(), curl_easy_cleanup};
    std::string answer_;
};

}  // namespace

SandboxApp::SandboxApp() {
    os::setLogSink([](std::string_view) {});
    os::net::Reachability::shared().setReachable(true);
    os::foundation::Bundle::main().setPath(folder_.path());
    os::foundation::Bundle::main().setDataPath(folder_.path());
    os::files::writeAtomically(folder_.path() / kx::settings::kFileName,
                               os::foundation::serializePropertyList(server.clientSettings()));
}

void SandboxApp::compareWithPlainCurl(benchmark::State& state, const std::function<Outcome()>& operation,
                                      const std::function<void()>& prepare) {
    // This untimed run supplies the request to copy. `prepare` has not run yet, so the operation
    // must succeed without it once.
    if (!operation().succeeded) return state.SkipWithError("the sandbox refused the request");
    const auto sample = server.requests().back();
    server.setRecording(false);
    PlainPost plain(server.url(sample.target), sample.body);
    for (const auto& [name, value] : sample.headers) plain.addHeader(name + ": " + value);

    std::chrono::duration<double, std::micro> sdkTime{}, plainTime{};
    for (auto _ : state) {
        prepare();
        const auto start = Clock::now();
        const auto outcome = operation();
        const auto between = Clock::now();
        const auto& answer = plain.perform();
        plainTime += Clock::now() - between;
        // If the callback ran 900 us after the start and the operation returned at 950, 900
        // counts. Without a callback time, 950 does.
        sdkTime += outcome.answered.value_or(between) - start;
        if (!outcome.succeeded || !kx::isAccepted(os::parseJson(answer))) {
            return state.SkipWithError("a request failed");
        }
    }
    state.counters["sdk_us"] = {sdkTime.count(), benchmark::Counter::kAvgIterations};
    state.counters["curl_us"] = {plainTime.count(), benchmark::Counter::kAvgIterations};
    // A quotient of totals, so it is not averaged: 1200 us against 400 us gives 3 for any number
    // of iterations.
    state.counters["ratio"] = sdkTime / plainTime;
}

}  // namespace bench
