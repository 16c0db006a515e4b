#include "os/net/Transfer.h"

namespace os::net::detail {

Transfer::Transfer(HttpRequest request, std::function<void(HttpResponse)> deliver)
    : request_(std::move(request)), pending_(std::unique_ptr<Pending>(new Pending{{}, std::move(deliver)})) {}

void Transfer::keepUntilFinished(dispatch::Timer timer) {
    pending_.with([&](auto& pending) {
        if (pending) pending->timer = std::move(timer);
    });
}

void Transfer::finish(HttpResponse response) {
    const auto won = pending_.with([](auto& pending) { return std::move(pending); });
    if (won) won->deliver(std::move(response));
}

void Transfer::fail(Error error) {
    finish({.error = error, .url = request_.url});
}

bool Transfer::isFinished() const {
    return pending_.with([](const auto& pending) { return !pending; });
}

}  // namespace os::net::detail
