/*
 * Works out which privilege levels a role may claim and records the claims. showPrivilegeRows()
 * rewrites the rows of a menu for display, and claimPrivilege() runs the same function on the one
 * row it is asked for, so that what is shown as open and what can be claimed agree.
 */
#include "sandbox/routes/PrivilegeState.h"

#include <algorithm>

#include "sandbox/routes/ResourceState.h"

namespace sandbox {
namespace {

using os::Json;

std::string menuOfPath(const std::string& path) {
    if (path == "/getprop/privilege") return "3";
    if (path == "/getprop/privilege4") return "4";
    if (path == "/getprop/privilege5") return "5";
    return "";
}

std::string levelKey(const std::string& roleId, const std::string& menuId, const std::string& levelId) {
    // The table of rows is shared with the menu answer, which builds the same "role|menu|row" key
    // to set `is_get`. A change of the format has to be made in both places.
    return roleId + "|" + menuId + "|" + levelId;
}

/// The table of claimed rows that the menu answers read `is_get` from.
Json& claimedRows(Json& state) {
    auto& rows = state["props_claims"]["rows"];
    if (!rows.is_object()) rows = Json::object();
    return rows;
}

}  // namespace

void showPrivilegeRows(Json& state, const std::string& menuId, const std::string& roleId, Json& list) {
    if (menuId != "4" || !list.is_array()) return;
    for (auto& level : list) {
        const auto configured = os::integerOf(os::field(level, "refresh_time"));
        // A level without a refresh time never opens by itself and keeps the fixture's values.
        if (configured < 1) continue;
        const auto left = freeTimeLeft(state, levelKey(roleId, menuId, os::textOf(level, "id")), configured);
        level["refresh_time"] = left;
        if (left == 0) level["is_open"] = 1;
    }
}

Response claimPrivilege(const Request& request, Json& state) {
    const auto menuId = menuOfPath(request.path);
    // The path decides the menu, and the request's "menu_id" has to agree: "/getprop/privilege5"
    // with "4" is refused.
    if (menuId.empty() || request.field("menu_id") != menuId) return Response::refusal("参数错误");
    const auto& configured = os::field(os::field(os::field(state["props_menus"], menuId), "menu_info"), "list");
    if (!configured.is_array()) return Response::refusal("活动未开启");
    const auto levelId = request.field("good_id");
    const auto found = std::ranges::find_if(configured, [&](const Json& each) { return os::textOf(each, "id") == levelId; });
    if (found == configured.end()) return Response::refusal("档位不存在");

    // The level as the role sees it: bought, opened by its time or claimed since.
    const auto roleId = request.field("role_id");
    // A copy in an array of one, since showPrivilegeRows() takes a list and writes to it. The
    // fixture's row stays as configured.
    auto seen = Json::array({*found});
    showPrivilegeRows(state, menuId, roleId, seen);
    const auto& level = seen[0];
    const auto key = levelKey(roleId, menuId, levelId);
    if (os::integerOf(os::field(level, "is_get")) != 0 || claimedRows(state).contains(key))
        return Response::refusal("已领取");
    const bool open = os::integerOf(os::field(level, "is_open")) != 0;
    const bool bought = os::integerOf(os::field(level, "is_buy")) == 1 || boughtGood(state, roleId, levelId);
    // A purchase counts for menu 4 only; the levels of menus 3 and 5 have to be open.
    if (!open && !(menuId == "4" && bought)) return Response::refusal("未达成");
    claimedRows(state)[key] = true;
    return Response::success({{"list", os::field(level, "items")}});
}

}  // namespace sandbox
