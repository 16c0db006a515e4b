#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "os/foundation/Value.h"
#include "sandbox/Request.h"
#include "sandbox/Response.h"

namespace sandbox {

inline constexpr char kWebSocketPath[] = "/webSocket";

enum class Form { get, formPost, encryptedPost };

/// "sign" is the MD5 of the values of `fields` followed by the key that the setting `key` holds.
struct Signature {
    std::string key;
    std::vector<std::string> fields;
};

/// One endpoint. Its handler only sees requests that passed the checks declared here, and has the
/// state (the fixtures by name) to itself while it runs.
struct Route {
    Form form;
    std::string path;
    std::function<Response(const Request&, os::Json& state)> handler;
    /// Fields, or members of the encrypted body, that may not be blank. A game id has to be the game's.
    std::vector<std::string> required;
    Signature signature;
};

// A new endpoint is a row in one of these tables; a new table is listed in Route.cpp.
std::vector<Route> sdkServerRoutes();
std::vector<Route> gameServerRoutes();
std::vector<Route> paymentRoutes();
std::vector<Route> siteRoutes();
std::vector<Route> bootRoutes();
std::vector<Route> propsRoutes();
std::vector<Route> h5ShopRoutes();
std::vector<Route> serviceRoutes();

/// Finds the request's route, checks the request and runs the handler.
Response serve(const Request& request, os::Json& state);

/// A value of the "settings" fixture.
std::string setting(const os::Json& state, std::string_view key);

}  // namespace sandbox
