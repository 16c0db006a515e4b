#pragma once

#include <memory>
#include <thread>

#include "os/net/Transfer.h"

namespace os::net::detail {

/// The thread that runs every transfer through libcurl. It runs no code of its callers, except a
/// completion that HttpClient hands it.
class Loader {
public:
    static Loader& shared();

    /// Starts the transfer on the calling thread when no other thread is busy with libcurl, so that the
    /// request is on its way before the loader's thread could wake up; otherwise the thread starts it.
    void add(std::shared_ptr<Transfer> transfer);
    /// Has the thread let go of the transfers that were finished from outside.
    void wake();

    static bool isLoaderThread();
    /// Whether the caller is the loader's thread handing over a transfer that it completed itself;
    /// true once per transfer, so that a completion run there and what it calls see false.
    static bool takeCompletionTurn();

private:
    class Engine;

    Loader();
    ~Loader();
    void run();
    void stop();

    const std::unique_ptr<Engine> engine_;
    std::thread thread_;
};

}  // namespace os::net::detail
