#include <benchmark/benchmark.h>

#include "KXMVNimbSDK/KXMVNimbSDK.h"
#include "bench/SandboxApp.h"

namespace {

using namespace std::chrono_literals;

struct Listener : kx::MVLCoreEntityDelegate {
    void kxmv_NimbGetChannelLoginCallBack(const os::Json&) override { loggedIn = true; }
    bool loggedIn = false;
};

// From the game's call to its callback (channel, platform login, every hop between threads) against
// the login request alone through bare libcurl.
void LoginAgainstOneRoundTrip(benchmark::State& state) {
    bench::SandboxApp app;
    os::dispatch::ManualClock clock;  // to get past the three-second guard
    auto& sdk = kx::MVLCoreEntity::sharedInstance();
    const auto listener = std::make_shared<Listener>();
    sdk.didFinishLaunchingWithOptions(os::ui::Application::shared());
    sdk.kxmv_setStartLoginListener(listener);
    os::runloop::settle();

    const auto logIn = [&] {
        sdk.kxmv_nimbLoginStart();
        return os::runloop::runUntil([&] { return std::exchange(listener->loggedIn, false); });
    };
    app.compareWithPlainCurl(state, logIn, [&] { clock.advance(3s); });
    sdk.removeNetworkListener();
}
BENCHMARK(LoginAgainstOneRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
