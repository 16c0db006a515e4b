/*
 * Takes a request through its checks to its handler: the path picks the route, then come the
 * method, the required fields and the signature. An unknown path gives an empty 404 and a wrong
 * method an empty 405, while a failed check gives a refusal with a message. The handler runs only
 * after all of them.
 */
#include "sandbox/routes/Route.h"

#include <algorithm>
#include <optional>

#include "os/security/Crypto.h"

namespace sandbox {
namespace {

const std::vector<Route>& allRoutes() {
    // Built on the first call and kept on the heap without being deleted, so the routes stay
    // usable while other static objects are destroyed at exit.
    static const auto& routes = *[] {
        auto* all = new std::vector<Route>;
        for (const auto table : {sdkServerRoutes, gameServerRoutes, paymentRoutes, siteRoutes, bootRoutes,
                                 propsRoutes, h5ShopRoutes, serviceRoutes})
            std::ranges::move(table(), std::back_inserter(*all));
        return all;
    }();
    return routes;
}

bool isRandomText(std::string_view text) {
    // Leaves the numbers from 10000 to 99999.
    return text.size() == 5 && text[0] != '0' && text.find_first_not_of("0123456789") == text.npos;
}

/// Why the request is refused, if it is.
std::optional<std::string> objection(const Route& route, const Request& request, const os::Json& state) {
    // Brings both kinds of request into one shape, so that the checks below need not tell them
    // apart.
    const auto values = route.form == Form::encryptedPost ? request.json() : os::Json(request.fields);
    if (!values.is_object()) return "解密失败";

    for (const auto& name : route.required) {
        const auto value = os::textOf(values, name);
        if (os::isBlank(value)) return "缺少参数 " + name;
        if ((name == "game_id" || name == "gameId") && value != setting(state, "game_id"))
            return "游戏不存在";
    }

    if (route.signature.key.empty()) return std::nullopt;
    std::string signedText;
    for (const auto& name : route.signature.fields) {
        // The values are joined without a separator in the order the route declares: "12" and
        // "34567" with the key "k" are signed as "1234567k".
        const auto value = os::textOf(values, name);
        if (name == "random" && !isRandomText(value)) return "随机数错误";
        signedText += value;
    }
    const auto sign = os::security::md5Hex(signedText + setting(state, route.signature.key));
    if (os::textOf(values, "sign") != sign) return "签名错误";
    return std::nullopt;
}

}  // namespace

Response serve(const Request& request, os::Json& state) {
    const auto& routes = allRoutes();
    // The first match wins, so the order of the tables counts where two paths match one request.
    const auto route =
        std::ranges::find_if(routes, [&](const Route& each) { return pathMatches(each.path, request.path); });
    if (route == routes.end()) return Response::empty(404);
    if (request.method != (route->form == Form::get ? "GET" : "POST")) return Response::empty(405);
    if (const auto msg = objection(*route, request, state)) return Response::refusal(*msg);
    return route->handler(request, state);
}

std::string setting(const os::Json& state, std::string_view key) {
    return os::textOf(os::field(state, "settings"), key);
}

}  // namespace sandbox
