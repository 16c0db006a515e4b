#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "os/foundation/Files.h"
#include "sandbox/Sandbox.h"

namespace bench {

/// An app whose settings point at a sandbox of its own.
class SandboxApp {
public:
    SandboxApp();

    /// Times `operation`, which ends in one POST and answers whether it succeeded, against that same
    /// POST through bare libcurl. The two take turns, so that a busy machine weighs on both.
    /// `prepare` runs before each turn and counts for neither.
    void compareWithPlainCurl(
        benchmark::State& state, const std::function<bool()>& operation,
        const std::function<void()>& prepare = [] {});

    sandbox::Sandbox server;

private:
    os::files::TemporaryFolder folder_;
};

}  // namespace bench
