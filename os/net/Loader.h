#pragma once

#include <memory>
#include <thread>
#include <vector>

#include "os/foundation/Guarded.h"
#include "os/net/Transfer.h"

namespace os::net::detail {

/// The thread that runs every transfer through libcurl. It runs no code of its callers.
class Loader {
public:
    static Loader& shared();

    void add(std::shared_ptr<Transfer> transfer);
    /// Has the thread let go of the transfers that were finished from outside.
    void wake();

private:
    struct Inbox {
        std::vector<std::shared_ptr<Transfer>> transfers;
        bool stopped = false;
    };

    Loader();
    void run();
    void stop();

    void* multi_;
    Guarded<Inbox> inbox_;
    std::thread thread_;
};

}  // namespace os::net::detail
