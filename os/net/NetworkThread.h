#pragma once

#include <functional>
#include <thread>

namespace os::net::detail {

/// A thread on which writing to a dead socket raises no SIGPIPE in the game.
std::thread startNetworkThread(const char* name, std::function<void()> body);

}  // namespace os::net::detail
