/*
 * Serves the game server's notices, open-service lists, alternate accounts and skin images from
 * the fixture state, and accepts the WebSocket connection. The small factories fixture() and
 * skinList() build handlers that differ only in the part of the state they return.
 */
#include "os/foundation/Text.h"
#include "sandbox/routes/Route.h"

namespace sandbox {
namespace {

// The name is captured by value, because the handler is called long after the argument is gone.
auto fixture(std::string name) {
    return [name](const Request&, os::Json& state) { return Response::success(state[name]); };
}

Response olderOpenServiceList(const Request&, os::Json& state) {
    return Response::success(os::field(state["open_service"], "resultOpenList"));
}

/// The path ends in the game id and one more parameter.
auto skinList(std::string name) {
    return [name](const Request& request, os::Json& state) {
        const auto parts = os::text::split(request.path, "/");
        // The game id is the last part but one: a path that ends in "/findMenuImg/55/2" gives
        // "55".
        if (parts[parts.size() - 2] != setting(state, "game_id")) return Response::refusal("游戏不存在");
        return Response::success(os::field(state["skins"], name));
    };
}

Response acceptWebSocket(const Request&, os::Json&) {
    return Response::empty(Response::kSwitchingProtocols);
}

}  // namespace

std::vector<Route> gameServerRoutes() {
    return {
        {Form::encryptedPost, "/api/v1/Game/OpenService/newList", fixture("open_service"), {"gameId"}},
        {Form::encryptedPost, "/api/v1/Game/OpenService/list", olderOpenServiceList, {"gameId"}},
        {Form::get, "/usertrumpet/index", fixture("alt_accounts"), {"game_id", "plat_id"}},
        {Form::get, "/notice/index", fixture("notice"), {"game_id", "platform_id"}},
        {Form::get, "/api/v1/menu/imgUrl/findMenuImg/*", skinList("menu")},
        {Form::get, "/api/v1/menu/imgUrl/findActiveImg/*", skinList("active")},
        {Form::get, kWebSocketPath, acceptWebSocket},
    };
}

}  // namespace sandbox
