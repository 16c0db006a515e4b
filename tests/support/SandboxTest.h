#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sandbox/Sandbox.h"
#include "tests/support/AppTest.h"

namespace kx::test {

/// An app whose configuration plist and channel plist point at a sandbox of its own.
class SandboxTest : public AppTest {
protected:
    SandboxTest();

    /// A value that the configuration plist started with: "game_id", "sdk_sign_key" ...
    std::string setting(std::string_view key) const { return os::textOf(server.clientSettings(), key); }

    /// Serves the main queue until the path has had `count` requests, and returns the last of them.
    /// For stalled requests, which `settle` would wait on. Throws when they do not come.
    sandbox::Request awaitRequest(std::string_view path, size_t count = 1);
    /// Throws when the path has had none.
    sandbox::Request lastRequest(std::string_view path = "*") const;
    /// The path of every request so far, oldest first.
    std::vector<std::string> requestedPaths() const;

    sandbox::Sandbox server;
};

}  // namespace kx::test
