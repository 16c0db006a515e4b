#pragma once

#include <optional>
#include <string>

#include "sandbox/Response.h"

namespace sandbox {

/// How an answer goes over the wire.
enum class Delivery { whole, stall, drip, drop, cut, flood };

/// Something that goes wrong on a route. Unless the fault brings an answer of its own, the route
/// still does its work; only the answer's way back suffers.
struct Fault {
    Delivery delivery = Delivery::whole;
    std::optional<Response> response;

    /// Nothing is sent until `Sandbox::release`.
    static Fault stall() { return {Delivery::stall}; }
    /// The headers and half of the body; the rest at `Sandbox::release`.
    static Fault drip() { return {Delivery::drip}; }
    /// The connection closes without a byte.
    static Fault drop() { return {Delivery::drop}; }
    /// The connection closes after the headers and half of the body.
    static Fault cutMidBody() { return {Delivery::cut}; }
    /// 256 MiB of body whose length is not announced, for as long as the client takes it.
    static Fault oversized() { return {Delivery::flood}; }

    /// That HTTP status without a body.
    static Fault status(int status) { return answer(Response::empty(status)); }
    static Fault notJson() { return answer(Response::html("<html>Down for maintenance</html>")); }
    static Fault refusal(const std::string& msg, const os::Json& code = "400") {
        return answer(Response::refusal(msg, code));
    }
    static Fault answer(Response response) { return {Delivery::whole, std::move(response)}; }
};

}  // namespace sandbox
