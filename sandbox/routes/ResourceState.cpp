/*
 * Works out how a resource row looks to one role and hands out the row's rewards. What it
 * remembers lives in the state under "props_claims": "free_clock" holds the start of each
 * countdown and "resource" the claims, both under the same key of role, menu and row. A claim
 * passes a copy of the configured row through the function that marks rows for display, so both
 * agree on whether a row is open or taken.
 */
#include "sandbox/routes/ResourceState.h"

#include <algorithm>
#include <chrono>

#include "os/dispatch/Clock.h"
#include "os/foundation/Text.h"
#include "sandbox/routes/Route.h"

namespace sandbox {
namespace {

using os::Json;

bool isResourceMenu(const std::string& menuId) {
    return menuId == "11" || menuId == "14";
}

std::string rowKey(const std::string& roleId, const std::string& menuId, const std::string& rowId) {
    return roleId + "|" + menuId + "|" + rowId;
}

// Puts an empty object in place of a missing or wrong entry, so callers can index the result at
// once. The reference points into the state, and what is written through it is kept.
Json& table(Json& state, const char* name) {
    auto& found = state["props_claims"][name];
    if (!found.is_object()) found = Json::object();
    return found;
}

// Whole nanoseconds: two readings as seconds in a double can differ by a hair less than the time
// that passed, and a second would be lost to rounding down.
int64_t clockNanoseconds() {
    return os::dispatch::now().count();
}

Json* configuredRow(Json& state, const std::string& menuId, const std::string& rowId) {
    auto& list = state["props_menus"][menuId]["menu_info"]["list"];
    if (!list.is_array()) return nullptr;
    const auto row =
        std::ranges::find_if(list, [&](const Json& each) { return os::textOf(each, "id") == rowId; });
    return row == list.end() ? nullptr : &*row;
}

}  // namespace

// With 60 configured and a first call at second 100, a call at second 130.5 counts 30 whole
// seconds as passed and returns 30. A changed `configured` starts the countdown afresh.
int64_t freeTimeLeft(Json& state, const std::string& key, int64_t configured) {
    // Comes back as it is and starts no clock: such a row has no free activation.
    if (configured < 1) return configured;
    auto& clock = table(state, "free_clock")[key];
    if (!clock.is_object() || os::integerOf(os::field(clock, "of")) != configured)
        clock = {{"of", configured}, {"from", clockNanoseconds()}};
    const auto passed = (clockNanoseconds() - os::integerOf(os::field(clock, "from"))) / 1'000'000'000;
    return std::max<int64_t>(0, configured - passed);
}

void showResourceRows(Json& state, const std::string& menuId, const std::string& roleId, Json& list) {
    if (!isResourceMenu(menuId) || !list.is_array()) return;
    for (auto& row : list) {
        const auto key = rowKey(roleId, menuId, os::textOf(row, "id"));
        const auto configured = os::integerOf(os::field(row, "free_times"));
        const auto left = freeTimeLeft(state, key, configured);
        row["free_times"] = left;
        // Tests `configured` as well, because a row configured with 0 also has 0 left and must not
        // open by that.
        if (configured >= 1 && left == 0) row["is_open"] = 1;
        if (table(state, "resource").contains(key)) row["prop_get"] = 1;
    }
}

Response claimResource(const Request& request, Json& state) {
    const auto menuId = request.field("menu_id");
    const auto rowId = request.field("good_id");
    if (!isResourceMenu(menuId) || !configuredRow(state, menuId, rowId))
        return Response::refusal("商品不存在");
    // The row as the role sees it, bought or opened since.
    auto list = Json::array({*configuredRow(state, menuId, rowId)});
    // Has to run before the checks below, which read the `is_open` and `prop_get` it sets. It also
    // starts the countdown if the role claims a row that it was not shown before.
    showResourceRows(state, menuId, request.field("role_id"), list);
    auto& row = list[0];
    const bool bought =
        os::integerOf(os::field(row, "is_buy")) == 1 || boughtGood(state, request.field("role_id"), rowId);
    if (os::integerOf(os::field(row, "is_open")) != 1 && !bought) return Response::refusal("尚未激活");
    if (os::integerOf(os::field(row, "prop_get")) == 1) return Response::refusal("今日已领取");
    table(state, "resource")[rowKey(request.field("role_id"), menuId, rowId)] = true;
    auto rewards = Json::array();
    for (const char* kind : {"free_items", "items"})
        for (const auto& item : os::field(row, kind)) rewards.push_back(item);
    return Response::success({{"list", rewards}});
}

Response privilegeList(const Request& request, Json& state) {
    const auto parts = os::text::split(request.path, "/");
    // The path ends in the game id and then the role id, so at least two parts are needed before
    // the last but one is read.
    if (parts.size() < 2 || parts[parts.size() - 2] != setting(state, "game_id"))
        return Response::refusal("游戏不存在");
    if (!os::field(state["roles"], parts.back()).is_object()) return Response::refusal("角色不存在");
    // A role without a list of its own has the one under "*".
    const auto& lists = os::field(state, "props_privileges");
    const auto& own = os::field(lists, parts.back());
    // Only null falls back to "*", so a role can be given an empty list of its own.
    const auto& ids = own.is_null() ? os::field(lists, "*") : own;
    return Response::success(ids.is_null() ? "" : os::textOf(ids));
}

}  // namespace sandbox
