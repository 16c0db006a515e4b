#pragma once

#include <functional>
#include <memory>

#include "os/dispatch/Queue.h"
#include "os/net/HttpMessage.h"

namespace os::net {

namespace detail {
class Transfer;
}

/// A handle to a transfer. Dropping it does not stop the transfer.
class HttpTask {
public:
    HttpTask() = default;
    explicit HttpTask(std::weak_ptr<detail::Transfer> transfer) : transfer_(std::move(transfer)) {}

    /// Completes the transfer with Error::cancelled, unless its completion is queued already.
    void cancel() const;

private:
    std::weak_ptr<detail::Transfer> transfer_;
};

/// Loads http and https addresses on one shared thread, over connections that it keeps for reuse.
/// Servers are verified, no cookies are kept, and a POST is never sent twice. Safe on any thread.
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;

    /// The serial background queue for completions that need no particular thread.
    static const dispatch::Queue& callbackQueue();

    /// Calls `completion` exactly once, on `queue`. When that is a background queue with nothing to do,
    /// a short answer's completion may run there on the loader's own thread, which holds up the other
    /// transfers meanwhile: it must be quick and must not wait for another transfer.
    static HttpTask send(HttpRequest request, const dispatch::Queue& queue, Completion completion);

    /// Blocks until the transfer has ended. Not for the main thread; on the loader's thread it fails at
    /// once with Error::cannotComplete. A blocked worker is missing to the queues and holds up
    /// ManualClock::advance, so prefer `send`.
    static HttpResponse sendAndWait(HttpRequest request);
};

}  // namespace os::net
