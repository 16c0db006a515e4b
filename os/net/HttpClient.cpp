/*
 * Wraps a request and its completion in a shared Transfer, arms the time-out and passes it to the
 * loader. Cancelling and timing out take the same way through a weak pointer, and the blocking
 * call is the same transfer with a promise as its completion.
 */
#include "os/net/HttpClient.h"

#include <future>

#include "os/foundation/Log.h"
#include "os/net/Loader.h"
#include "os/net/Transfer.h"

namespace os::net {
namespace {

using detail::Loader;
using detail::Transfer;

// A body of exactly 16384 bytes still counts as short.
constexpr size_t kMaxAnswerBytesHandledHere = 16 << 10;

void interrupt(const std::weak_ptr<Transfer>& weak, Error error) {
    const auto transfer = weak.lock();
    if (!transfer) return;
    // Fail first, then wake, so that the loader finds the transfer finished when it looks.
    transfer->fail(error);
    Loader::shared().wake();
}

std::weak_ptr<Transfer> start(HttpRequest request, HttpClient::Completion deliver) {
    const auto transfer = std::make_shared<Transfer>(std::move(request), std::move(deliver));
    // The timer is handed to the transfer, so a strong pointer in it could keep the transfer alive
    // through itself.
    const std::weak_ptr weak = transfer;
    transfer->keepUntilFinished(dispatch::Timer::once(dispatch::globalQueue(), transfer->request().timeout,
                                                      [weak] { interrupt(weak, Error::timedOut); }));
    // The time-out is armed before this, so waiting for a free slot counts towards it.
    Loader::shared().add(transfer);
    return weak;
}

}  // namespace

void HttpTask::cancel() const {
    interrupt(transfer_, Error::cancelled);
}

const dispatch::Queue& HttpClient::callbackQueue() {
    static const auto& queue = *new dispatch::Queue(dispatch::Queue::serial("net.callbacks"));
    return queue;
}

HttpTask HttpClient::send(HttpRequest request, const dispatch::Queue& queue, Completion completion) {
    auto deliver = [queue, completion = std::move(completion)](HttpResponse response) mutable {
        if (!completion) return;
        // Waking a worker would cost more than a short answer's completion; a long one might hold up
        // the other transfers.
        const bool here = Loader::takeCompletionTurn() && response.body.size() <= kMaxAnswerBytesHandledHere;
        auto task = [completion = std::move(completion), response = std::move(response)]() mutable {
            completion(std::move(response));
        };
        // Asking for the turn used it up, even for a long answer.
        here ? queue.asyncHereIfIdle(std::move(task)) : queue.async(std::move(task));
    };
    return HttpTask(start(std::move(request), std::move(deliver)));
}

HttpResponse HttpClient::sendAndWait(HttpRequest request) {
    constexpr std::chrono::milliseconds kRecheck{20};
    if (Loader::isLoaderThread()) {
        os::log("a completion on the loader's thread cannot wait for a transfer: it would wait for itself");
        return {.error = Error::cannotComplete, .url = request.url};
    }
    const auto deadline = dispatch::now() + request.timeout;
    // Shared because std::function needs a copyable callable and a promise cannot be copied.
    const auto promise = std::make_shared<std::promise<HttpResponse>>();
    auto answer = promise->get_future();
    const auto transfer = start(
        std::move(request), [promise](HttpResponse response) { promise->set_value(std::move(response)); });

    // The time-out's timer needs a free worker, and every worker may be waiting here.
    while (answer.wait_for(kRecheck) != std::future_status::ready) {
        // The loop does not leave at the deadline: it fails the transfer and waits on until the
        // completion sets the promise.
        if (dispatch::now() >= deadline) interrupt(transfer, Error::timedOut);
    }
    return answer.get();
}

}  // namespace os::net
