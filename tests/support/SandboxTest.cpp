/*
 * Points the app's settings at the fixture's own sandbox server before a test body runs, and reads
 * back the requests which that server has recorded.
 */
#include "tests/support/SandboxTest.h"

#include <stdexcept>

#include "os/dispatch/RunLoop.h"

namespace kx::test {

SandboxTest::SandboxTest() {
    configure(server.clientSettings());
    writePlist("TaVexPLIST.plist", server.channelSettings());
}

sandbox::Request SandboxTest::awaitRequest(std::string_view path, size_t count) {
    if (!os::runloop::runUntil([&] { return server.requests(path).size() >= count; }))
        throw std::runtime_error("too few requests for " + std::string(path));
    // This is the request numbered `count`, not the newest, if more have come meanwhile. `count`
    // starts at 1.
    return server.requests(path).at(count - 1);
}

sandbox::Request SandboxTest::lastRequest(std::string_view path) const {
    const auto requests = server.requests(path);
    if (requests.empty()) throw std::runtime_error("no request for " + std::string(path));
    return requests.back();
}

std::vector<std::string> SandboxTest::requestedPaths() const {
    std::vector<std::string> paths;
    for (const auto& request : server.requests()) paths.push_back(request.path);
    return paths;
}

}  // namespace kx::test
