#pragma once

#include <functional>
#include <memory>

#include "os/dispatch/Timer.h"
#include "os/foundation/Guarded.h"
#include "os/net/HttpMessage.h"

namespace os::net::detail {

/// A request under way. The loader, the time-out and a cancellation race to finish it; the first wins.
class Transfer {
public:
    /// `deliver` runs on the winner's thread, so it may do no more than pass the response on.
    Transfer(HttpRequest request, std::function<void(HttpResponse)> deliver);

    const HttpRequest& request() const { return request_; }
    void keepUntilFinished(dispatch::Timer timer);

    void finish(HttpResponse response);
    void fail(Error error);
    bool isFinished() const;

private:
    struct Pending {
        dispatch::Activity activity;
        std::function<void(HttpResponse)> deliver;
        dispatch::Timer timer;
    };

    const HttpRequest request_;
    Guarded<std::unique_ptr<Pending>> pending_;
};

}  // namespace os::net::detail
