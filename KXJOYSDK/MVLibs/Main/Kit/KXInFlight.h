#pragma once

#include <memory>
#include <utility>

#include "os/dispatch/Queue.h"

namespace kx {

/// One request at a time. The props clients call no block at all on some outcomes (a refusal, an
/// empty answer, a time-out without a failure block), so the flag is not cleared from the blocks:
/// `begin()` hands out a ticket that both blocks hold, and the flag clears on the main queue once the
/// request layer has let go of them, whatever the outcome. Main thread only, but a ticket may be
/// dropped on any thread.
class KXInFlight {
public:
    using Ticket = std::shared_ptr<const void>;

    bool busy() const { return *busy_; }

    /// A ticket when no request is out, else null.
    Ticket begin() {
        if (*busy_) return nullptr;
        *busy_ = true;
        return std::make_shared<const Clearer>(busy_);
    }

private:
    struct Clearer {
        explicit Clearer(std::shared_ptr<bool> busy) : busy(std::move(busy)) {}
        Clearer(const Clearer&) = delete;
        Clearer& operator=(const Clearer&) = delete;
        ~Clearer() {
            os::dispatch::mainQueue().async([busy = std::move(busy)] { *busy = false; });
        }
        std::shared_ptr<bool> busy;
    };

    // Shared with the tickets, so that a ticket outliving its owner clears nothing of another's.
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

}  // namespace kx
