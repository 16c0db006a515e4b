#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Main/Push/KXMVWebSocketUtility.h"
#include "bench/SandboxApp.h"
#include "os/dispatch/RunLoop.h"

namespace {

/// A frame of the game that has push work in it, while the push server sends as fast as it can:
/// messages of the size given, each one a heartbeat's answer that the props entry acts on. Only the
/// frames that took a message are timed; a frame between two that finds none costs an idle tick.
void FrameWhileThePushServerFloods(benchmark::State& state) {
    bench::SandboxApp app;
    const auto role = std::make_shared<const kx::KXJSuperRoleModel>(bench::sandboxRole());
    kx::KXPropsSDK::sharedInstance().props_roleUpdateWithRoleModel(role);
    os::runloop::settle();

    size_t received = 0;
    const auto observer = os::foundation::NotificationCenter::defaultCenter().addObserver(
        kx::kKXWebSocketdidReceiveMessageNote, [&](const auto&) { ++received; });
    os::Json answer = {{"commandId", "10001"}, {"code", "200"}, {"msg", ""}, {"data", {{"haveMessageRemind", "0"}}}};
    const auto size = static_cast<size_t>(state.range(0));
    if (size > 256) answer["data"]["pad"] = std::string(size - 100, 'x');
    app.server.pushServer().inject(sandbox::PushFault::flood(answer.dump(), 1'000'000'000));
    app.server.pushServer().dropConnections();
    if (!os::runloop::runUntil([&] { return received > 0; })) return state.SkipWithError("no flood came");

    for (auto _ : state) {
        for (;;) {
            const auto before = received;
            const auto start = bench::Clock::now();
            os::runloop::tick();
            const auto end = bench::Clock::now();
            if (received == before) continue;
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            break;
        }
    }
    kx::KXMVWebSocketUtility::instance().KXMVSocketClose();
    os::runloop::settle();
}
BENCHMARK(FrameWhileThePushServerFloods)->UseManualTime()->Unit(benchmark::kMicrosecond)->Arg(100)->Arg(900 << 10);

}  // namespace
