#include "os/net/NetworkThread.h"

#include <pthread.h>
#include <signal.h>

namespace os::net::detail {

std::thread startNetworkThread(const char* name, std::function<void()> body) {
    return std::thread([name, body = std::move(body)] {
        pthread_setname_np(pthread_self(), name);
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        body();
    });
}

}  // namespace os::net::detail
