#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <optional>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/foundation/Files.h"
#include "sandbox/Sandbox.h"

namespace bench {

using Clock = std::chrono::steady_clock;

/// Whether an operation succeeded, and when its callback ran if that was on another thread: a
/// game has its answer then, and the hop back to the waiting benchmark is no part of it.
struct Outcome {
    Outcome(bool succeeded) : succeeded(succeeded) {}  // NOLINT(google-explicit-constructor)
    Outcome(bool succeeded, Clock::time_point answered) : succeeded(succeeded), answered(answered) {}

    bool succeeded;
    std::optional<Clock::time_point> answered;
};

/// The role that the sandbox's fixtures know: its first player on its first server.
kx::KXJSuperRoleModel sandboxRole();

/// An app whose settings point at a sandbox of its own.
class SandboxApp {
public:
    SandboxApp();

    /// Times `operation`, from its start to its callback, against the one POST it ends in through
    /// bare libcurl. The two take turns, so that a busy machine weighs on both. `prepare` runs before
    /// each turn and counts for neither.
    void compareWithPlainCurl(
        benchmark::State& state, const std::function<Outcome()>& operation,
        const std::function<void()>& prepare = [] {});

    sandbox::Sandbox server;

private:
    os::files::TemporaryFolder folder_;
};

}  // namespace bench
