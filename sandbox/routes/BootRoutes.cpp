/*
 * Answers the game server's start-up and background requests from the fixture state. Most handlers
 * return a part of that state as it stands; luckyGift also writes to it, so that a second claim is
 * refused. bootRoutes() ties each handler to its path, its form, its fields and, for some, the
 * signature over them.
 */
#include "sandbox/routes/Route.h"

namespace sandbox {
namespace {

// The props center's background requests: the boot index, the online report, the level offer, the lucky
// gift, the questionnaire pop-up, the activity image's report and crash reports.

Response bootIndex(const Request&, os::Json& state) {
    return Response::success(state["boot"]);
}

// What the next online answers mark; a test changes "rows".
Response onlineReport(const Request&, os::Json& state) {
    return Response::success(os::field(state["online"], "rows"));
}

Response levelOffer(const Request&, os::Json& state) {
    return Response::success(state["level"]);
}

// One lucky gift per role.
Response luckyGift(const Request& request, os::Json& state) {
    // The list of claims lives in the state, so it lasts as long as the state does. A fixture
    // without it starts with null, which the loop passes over and push_back turns into an array.
    auto& claimed = state["luck"]["claimed"];
    // The user and the role together make the key: user "7" with role "2" gives "7/2", so the same
    // role number under another user has a claim of its own.
    const auto role = request.field("super_user_id") + "/" + request.field("role_id");
    for (const auto& each : claimed) {
        if (each == role) return Response::refusal("幸运礼包已领取");
    }
    claimed.push_back(role);
    return Response::success(os::field(state["luck"], "gift"));
}

Response questionGift(const Request& request, os::Json& state) {
    // A theme that the fixture does not have reads as null here, and nothing is added to the table
    // of themes.
    const auto& themes = os::field(state["question"], "themes");
    const auto& gift = os::field(themes, request.field("theme_id"));
    if (gift.is_null()) return Response::refusal("问卷不存在");
    return Response::success(gift);
}

Response accepted(const Request&, os::Json&) {
    return Response::success();
}

const Signature kOnlineSign{"props_sign_key", {"game_id", "role_id", "server_id", "super_user_id", "random"}};
const Signature kLevelSign{"props_sign_key",
                           {"game_id", "role_id", "server_id", "platform_id", "level", "random"}};
const Signature kLuckSign{"props_sign_key",
                          {"menu_id", "good_id", "platform_id", "super_user_id", "role_id", "player_id",
                           "server_id", "game_id", "remarks", "random"}};
// The signed names are not the same as the route's field list: the crash route lists "crashLog"
// and "crashType", but neither takes part in the signature.
const Signature kCrashSign{"props_sign_key", {"osType", "gameId", "channelId", "time", "osVersion"}};

}  // namespace

std::vector<Route> bootRoutes() {
    return {
        {Form::get,
         "/report/boot",
         bootIndex,
         {"super_user_id", "game_id", "role_id", "server_id", "player_id"}},
        {Form::get,
         "/report/online",
         onlineReport,
         {"super_user_id", "game_id", "role_id", "server_id"},
         kOnlineSign},
        {Form::get, "/boot/level", levelOffer, {"game_id", "role_id", "server_id", "level"}, kLevelSign},
        {Form::formPost,
         "/boot/luck",
         luckyGift,
         {"game_id", "role_id", "super_user_id", "platform_id"},
         kLuckSign},
        {Form::get, "/question/index", questionGift, {"super_user_id", "game_id", "role_id", "theme_id"}},
        {Form::get, "/api/v1/menu/imgUrl/findActiveTime/*", accepted},
        {Form::formPost,
         "/crash/index",
         accepted,
         {"gameId", "channelId", "crashLog", "crashType"},
         kCrashSign},
    };
}

}  // namespace sandbox
