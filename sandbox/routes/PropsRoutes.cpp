/*
 * Answers the props center's requests by reading and changing the shared state: menus are
 * "props_menus", claims "props_claims" and orders "props_orders". propsRoutes() wraps most
 * handlers in a check that the role is known, so the handlers themselves do not look at it.
 * menuFor() is the meeting point: it copies a menu and marks on the copy what claims, orders and
 * time have changed for the role. Orders are only recorded here; whether one is paid is looked up
 * in the SDK server's "orders" each time.
 */
#include <algorithm>
#include <optional>

#include "os/dispatch/Clock.h"
#include "os/foundation/Text.h"
#include "sandbox/routes/LuckyCardState.h"
#include "sandbox/routes/PrivilegeState.h"
#include "sandbox/routes/QuestionState.h"
#include "sandbox/routes/ResourceState.h"
#include "sandbox/routes/Route.h"
#include "sandbox/routes/WelfareState.h"

// The game server's props side: menus, claims, draws, orders, the coin shop, the questionnaire, the season
// pass and the game recommendations. Each player can claim a reward once; draws use up the chances that the
// menu answer shows.
namespace sandbox {
namespace {

using os::Json;
using Handler = std::function<Response(const Request&, Json&)>;

constexpr char kKey[] = "props_sign_key";
const std::vector<std::string> kFullSign = {"menu_id", "good_id",   "platform_id", "super_user_id",
                                            "role_id", "player_id", "server_id",   "game_id",
                                            "remarks", "random"};
const std::vector<std::string> kShortSign = {"platform_id", "super_user_id", "role_id", "player_id",
                                             "server_id",   "game_id",       "remarks", "random"};
// "role_name" is listed here but is in neither signature list, so it takes no part in the
// signature.
const std::vector<std::string> kSignedFields = {"game_id",   "role_id",     "role_name",
                                                "server_id", "platform_id", "super_user_id",
                                                "player_id", "remarks",     "random"};
constexpr size_t kFirstPropsOrderId = 700001;

std::vector<std::string> withMenuAndGood(std::vector<std::string> fields) {
    fields.insert(fields.end(), {"menu_id", "good_id"});
    return fields;
}

// Requests name the role by the platform's id and carry the game's own id of it beside.

/// Why the role that the fields name is not known; nothing when it is.
std::optional<std::string> unknownRole(const Json& state, const std::string& roleId,
                                       const std::string& userId, const std::string& playerId,
                                       const std::string& serverId) {
    // The request's role id is the key of the table, while its player id is compared with the
    // role's own "role_id". The user has to match; the player and the server are compared only
    // when the request names them.
    const auto& role = os::field(os::field(state, "roles"), roleId);
    if (!role.is_object() || os::textOf(role, "super_user_id") != userId ||
        (!playerId.empty() && os::textOf(role, "role_id") != playerId) ||
        (!serverId.empty() && os::textOf(role, "service_id") != serverId))
        return "角色不存在";
    return std::nullopt;
}

/// A handler that only sees requests of a known role.
Handler forRole(Handler handler) {
    return [handler = std::move(handler)](const Request& request, Json& state) {
        if (const auto why = unknownRole(state, request.field("role_id"), request.field("super_user_id"),
                                         request.field("player_id"), request.field("server_id")))
            return Response::refusal(*why);
        return handler(request, state);
    };
}

/// The same for an encrypted body. The comeback service names its own test user, so only the role counts.
Handler forEncryptedRole(Handler handler, bool checksUser = true) {
    return [handler = std::move(handler), checksUser](const Request& request, Json& state) {
        const auto body = request.json();
        const auto text = [&](const char* key) { return body.contains(key) ? os::textOf(body, key) : ""; };
        const auto roleId = text("roleId");
        // Without the user check, the id is taken from the role itself, so the comparison in
        // unknownRole() holds for every known role. The same happens below for a body without
        // "superUserId", such as the season pass list, whose fields do not include it. An unknown
        // role is still refused, because there is no entry for it.
        const auto userId = checksUser
                                ? text("superUserId")
                                : os::textOf(os::field(os::field(state, "roles"), roleId), "super_user_id");
        const auto& role = os::field(os::field(state, "roles"), roleId);
        if (const auto why =
                unknownRole(state, roleId, userId.empty() ? os::textOf(role, "super_user_id") : userId,
                            text("playerId"), text("serviceId")))
            return Response::refusal(*why);
        return handler(request, state);
    };
}

// For requests about one good of one menu: both ids join the fields and the signature.
// shortSignedRoute() is for those that name neither.
Route signedRoute(std::string path, Handler handler) {
    return {Form::formPost,
            std::move(path),
            forRole(std::move(handler)),
            withMenuAndGood(kSignedFields),
            {kKey, kFullSign}};
}

Route shortSignedRoute(std::string path, Handler handler) {
    return {Form::formPost, std::move(path), forRole(std::move(handler)), kSignedFields, {kKey, kShortSign}};
}

// Creates the table on first use, which is why even isGranted() needs a state it can change.
Json& claims(Json& state, const std::string& kind) {
    auto& table = state["props_claims"][kind];
    if (!table.is_object()) table = Json::object();
    return table;
}

// The path and the remarks are part of the key, so the same good claimed at another path, or with
// other remarks, counts as another claim.
std::string claimKey(const Request& request) {
    return request.field("role_id") + "|" + request.path + "|" + request.field("menu_id") + "|" +
           request.field("good_id") + "|" + request.field("remarks");
}

/// Grants it once per role.
bool grantOnce(Json& state, const std::string& kind, const std::string& key) {
    auto& table = claims(state, kind);
    // Asking and recording are one step, so callers have to make their other refusals first, or a
    // refused request would use up the claim.
    if (table.contains(key)) return false;
    table[key] = true;
    return true;
}

bool isGranted(Json& state, const std::string& kind, const std::string& key) {
    return claims(state, kind).contains(key);
}

/// The daily gift comes again on the next day (UTC) of the sandbox's clock.
std::string dayGiftKey(const std::string& roleId, const std::string& menuId) {
    // The whole division numbers the days: second 172799 is in day 1 and 172800 starts day 2. Both
    // the claim and the menu answer use this key, so the gift is shown and granted by the same
    // day.
    return roleId + "|" + menuId + "|" + std::to_string(os::dispatch::unixTime() / 86400);
}

Json* menuInfo(Json& state, const std::string& menuId) {
    auto& menus = state["props_menus"];
    // Asked first, because operator[] would add the missing menu to the state, and it would then
    // show up in the red dot list.
    if (!menus.contains(menuId)) return nullptr;
    // Callers get a pointer into the state, so that spent chances and granted rules stay for the
    // next request.
    auto& info = menus[menuId]["menu_info"];
    if (!info.is_object()) info = Json::object();
    return &info;
}

}  // namespace

// Orders are paid through the SDK server, whose order carries the props order's id as the game's.
bool isPaid(const Json& state, const std::string& propsOrderId) {
    const auto& orders = os::field(state, "orders");
    if (!orders.is_object()) return false;
    // The paid mark is read anew on each call, so a payment notice takes effect here without any
    // further step. An unpaid SDK order for the same props order does not hide a paid one.
    return std::ranges::any_of(orders.items(), [&](const auto& order) {
        return os::textOf(order.value(), "game_order_sn") == propsOrderId &&
               os::integerOf(os::field(order.value(), "paid"));
    });
}

bool boughtGood(const Json& state, const std::string& roleId, const std::string& goodId) {
    const auto& orders = os::field(state, "props_orders");
    if (!orders.is_object()) return false;
    // The key of a props order is the id that isPaid() looks for among the SDK orders. An order
    // that was placed but not paid does not count.
    return std::ranges::any_of(orders.items(), [&](const auto& order) {
        return os::textOf(order.value(), "role_id") == roleId &&
               os::textOf(order.value(), "good_id") == goodId && isPaid(state, order.key());
    });
}

namespace {

// A menu's "red_status", which a test sets, stands in for what its claims would show.
constexpr char kRedDotOverride[] = "red_status";

/// The menu as this role sees it: what it claimed and bought is marked.
Json menuFor(Json& state, const std::string& menuId, const Request& request) {
    // A copy: everything below is written for this role only, and the state keeps the menu as
    // configured.
    auto menu = state["props_menus"][menuId];
    menu.erase(kRedDotOverride);
    const auto roleId = request.field("role_id");
    menu["game_id"] = request.field("game_id");
    menu["role_id"] = roleId;
    menu["server_id"] = request.field("server_id");
    menu["menu_id"] = menuId;
    menu["day_gift_get"] = isGranted(state, "day_gift", dayGiftKey(roleId, menuId)) ? 1 : 0;
    // These two work on the whole menu, so they run before the list is looked at: a menu whose
    // list is no array returns early.
    showWelfareClaims(state, menuId, roleId, menu);
    showLuckyCards(state, menuId, menu);
    auto& list = menu["menu_info"]["list"];
    if (!list.is_array()) {
        // The lookup above added a null "list" to a menu without one; it is taken out again so
        // that the answer has no such member.
        if (list.is_null()) menu["menu_info"].erase("list");
        return menu;
    }
    for (auto& row : list) {
        const auto id = os::textOf(row, "id");
        if (isGranted(state, "rows", roleId + "|" + menuId + "|" + id)) row["is_get"] = 1;
        // An order may name the row by its id or by its separate "good_id", and either one marks
        // it bought.
        if (boughtGood(state, roleId, id) || boughtGood(state, roleId, os::textOf(row, "good_id")))
            row["is_buy"] = 1;
    }
    // These run after the general marks and may change the rows further, by resources and by
    // refresh times.
    showResourceRows(state, menuId, roleId, list);
    showPrivilegeRows(state, menuId, roleId, list);
    return menu;
}

bool showsRedDot(const Json& menu) {
    // A daily gift not yet taken is enough for the dot, whatever the list holds. Otherwise some
    // row has to be open and not claimed.
    if (!os::integerOf(os::field(menu, "day_gift_get"))) return true;
    const auto& list = os::field(os::field(menu, "menu_info"), "list");
    if (!list.is_array()) return false;
    return std::ranges::any_of(list, [](const Json& row) {
        return os::integerOf(os::field(row, "is_open")) == 1 && os::integerOf(os::field(row, "is_get")) == 0;
    });
}

Response menuData(const Request& request, Json& state) {
    const auto menuId = request.field("menu_id");
    if (!state["props_menus"].contains(menuId)) return Response::refusal("活动未开启");
    return Response::success(menuFor(state, menuId, request));
}

Response redDots(const Request& request, Json& state) {
    auto list = Json::array();
    for (const auto& [menuId, menu] : state["props_menus"].items()) {
        // Read from the state's own menu, since menuFor() strips this member from its copy.
        const auto& override = os::field(menu, kRedDotOverride);
        const bool shown =
            override.is_null() ? showsRedDot(menuFor(state, menuId, request)) : os::integerOf(override) != 0;
        list.push_back({{"menu_id", menuId}, {"red_status", shown ? 1 : 0}});
    }
    return Response::success({{"list", list}});
}

// Claims

Response rewards(const Json& state, const char* kind = "claim") {
    return Response::success({{"list", os::field(os::field(state, "props_rewards"), kind)}});
}

// Declared ahead of its definition, because cumulativeClaim() needs it first.
Json* findRow(Json& rows, std::string_view key, const std::string& value);

/// A tier of the tab that "remarks" names, once it is open and only once.
Response cumulativeClaim(const Request& request, Json& state) {
    auto* info = menuInfo(state, request.field("menu_id"));
    if (!info) return Response::refusal("活动未开启");
    // Two lookups, one inside the other: the remarks choose the tab by "id", then the good id
    // chooses the tier by "full_id" in that tab's own list.
    auto* tab = findRow((*info)["list"], "id", request.field("remarks"));
    if (!tab) return Response::refusal("活动不存在");
    auto* tier = findRow((*tab)["list"], "full_id", request.field("good_id"));
    if (!tier) return Response::refusal("档位不存在");
    if (os::integerOf(os::field(*tier, "is_open")) != 1) return Response::refusal("未达到领取条件");
    if (os::integerOf(os::field(*tier, "is_get")) == 1) return Response::refusal("已领取");
    (*tier)["is_get"] = 1;
    return rewards(state);
}

Response dayGift(const Request& request, Json& state) {
    // The menu is checked before grantOnce(), so a request for a missing menu leaves no claim
    // behind.
    if (!state["props_menus"].contains(request.field("menu_id"))) return Response::refusal("活动未开启");
    if (!grantOnce(state, "day_gift", dayGiftKey(request.field("role_id"), request.field("menu_id"))))
        return Response::refusal("今日已领取");
    return rewards(state, "day_gift");
}

// Draws

/// The next draw that a test scripted in "props_draws" for the menu: a list whose entries name a prize by
/// its index, or as {"item": index, "amount": n} with an amount of its own. An empty list wins nothing.
std::optional<Json> scriptedDraw(Json& state, const std::string& menuId, const Json& items) {
    auto& script = state["props_draws"][menuId];
    // A script that has run out gives no value, and prizes() then goes back to taking them in
    // turn. That differs from an empty draw inside the script, which is used up and wins nothing.
    if (!script.is_array() || script.empty()) return std::nullopt;
    auto rows = Json::array();
    for (const auto& entry : script.front()) {
        const auto index = static_cast<size_t>(os::integerOf(entry.is_object() ? os::field(entry, "item") : entry));
        // An index outside the prizes is skipped. A negative one becomes very large in the
        // conversion to size_t and is skipped as well.
        if (!items.is_array() || index >= items.size()) continue;
        auto row = items[index];
        if (entry.is_object() && entry.contains("amount")) row["amount"] = entry["amount"];
        rows.push_back(std::move(row));
    }
    // One request uses up one scripted draw, however many chances it spent. With [[0, 2], []] the
    // first request wins prizes 0 and 2, the second wins nothing and the third is unscripted.
    script.erase(script.begin());
    return rows;
}

/// `count` rows of the prizes, taken in turn, unless a test scripted the draw.
Json prizes(Json& state, const std::string& menuId, const Json& items, int64_t count) {
    if (auto scripted = scriptedDraw(state, menuId, items)) return std::move(*scripted);
    auto rows = Json::array();
    // Returning here for an empty list also keeps the remainder below from dividing by zero.
    if (!items.is_array() || items.empty()) return rows;
    auto& made = state["props_claims"]["draws"][menuId];
    for (int64_t i = 0; i < count; ++i) {
        // The count goes on from request to request. With three prizes, a first draw of five gives
        // 0, 1, 2, 0, 1, and the next one starts at 5 % 3 = 2.
        rows.push_back(items[static_cast<size_t>(os::integerOf(made)) % items.size()]);
        made = os::integerOf(made) + 1;
    }
    return rows;
}

/// Spends `count` of the chances at `chances`, a member of `holder`.
std::optional<Response> spend(Json& holder, const char* chances, int64_t count) {
    // Only single and fivefold draws exist, which also bounds the loop in prizes(). The chances
    // change only when the whole count is there: 7 left allow one draw of five, then 2 remain and
    // another five is refused.
    if (count != 1 && count != 5) return Response::refusal("抽奖次数错误");
    const auto left = os::integerOf(os::field(holder, chances));
    if (left < count) return Response::refusal("抽奖次数不足");
    holder[chances] = left - count;
    return std::nullopt;
}

Handler turntable(const char* chances, const char* used = nullptr) {
    // The handler keeps the two pointers and not the text, so the names have to live as long as
    // the program, as the string literals in propsRoutes() do.
    return [=](const Request& request, Json& state) {
        const auto menuId = request.field("menu_id");
        auto* info = menuInfo(state, menuId);
        if (!info) return Response::refusal("活动未开启");
        const auto count = os::text::integerValue(request.field("remarks"));
        // The chances are spent before the prizes are taken, so a refused draw neither moves the
        // prize count nor uses up a scripted draw.
        if (auto refusal = spend(*info, chances, count)) return std::move(*refusal);
        // The super turntable counts its draws here, and superTurntableGift() reads the count.
        if (used) (*info)[used] = os::integerOf(os::field(*info, used)) + count;
        return Response::success({{"list", prizes(state, menuId, os::field(*info, "items"), count)}});
    };
}

Response onlineTurntable(const Request& request, Json& state) {
    auto* info = menuInfo(state, "15");
    if (!info) return Response::refusal("活动未开启");
    // In this menu "list" is an object that holds the chances, the prizes and the rules, so its
    // chances are spent there and not in "menu_info".
    auto& list = (*info)["list"];
    if (auto refusal = spend(list, "bugs_nums", 1)) return std::move(*refusal);
    return Response::success(
        {{"list", prizes(state, request.field("menu_id"), os::field(list, "items"), 1)}});
}

Json* findRow(Json& rows, std::string_view key, const std::string& value) {
    if (!rows.is_array()) return nullptr;
    // The values are compared as text, so that the status 1 that signIn() writes as a number is
    // found as "1". The first match wins, and the pointer leads into the given array, so changes
    // through it stay.
    const auto row =
        std::ranges::find_if(rows, [&](const Json& each) { return os::textOf(each, key) == value; });
    return row == rows.end() ? nullptr : &*row;
}

Response onlineTurntableRule(const Request& request, Json& state) {
    auto* info = menuInfo(state, "15");
    if (!info) return Response::refusal("活动未开启");
    auto& list = (*info)["list"];
    auto* rule = findRow(list["rules"], "id", request.field("good_id"));
    if (!rule) return Response::refusal("规则不存在");
    if (os::integerOf(os::field(*rule, "is_open")) != 1) return Response::refusal("在线时长未达到");
    // Checked after "is_open" and set below, so each rule adds its chances once: with 2 chances
    // left and a rule worth 3, the answer is 5, and a second request is refused.
    if (os::integerOf(os::field(*rule, "is_get")) == 1) return Response::refusal("已领取");
    (*rule)["is_get"] = 1;
    list["bugs_nums"] =
        os::integerOf(os::field(list, "bugs_nums")) + os::integerOf(os::field(*rule, "get_nums"));
    return Response::success({{"bugs_nums", list["bugs_nums"]}});
}

Response superTurntableGift(const Request& request, Json& state) {
    auto* info = menuInfo(state, "13");
    if (!info) return Response::refusal("活动未开启");
    // With "extra_items_nums" at 10, two fivefold draws reach the gift. The claim below then
    // starts the count again from 0.
    if (os::integerOf(os::field(*info, "super_welfare_nums_use")) <
        os::integerOf(os::field(*info, "extra_items_nums")))
        return Response::refusal("抽奖次数未达到");
    if (!grantOnce(state, "claims", claimKey(request))) return Response::refusal("已领取");
    (*info)["super_welfare_nums_use"] = 0;
    return Response::success({{"list", Json::array({os::field(*info, "select_extra_items")})}});
}

// Unlimited recharge: a run spends a chance, and chances are earned by time or payment.

Json* rechargeConfig(Json& state) {
    auto* info = menuInfo(state, "20");
    return info ? &(*info)["config"] : nullptr;
}

/// A turn runs from its start to its end; an end closes it, whatever it counted.
std::string rechargeTurnKey(const Request& request) { return request.field("role_id"); }

Response rechargeStart(const Request& request, Json& state) {
    auto* config = rechargeConfig(state);
    if (!config) return Response::refusal("活动未开启");
    const auto left = os::integerOf(os::field(*config, "nums"));
    // A turn is opened only once its chance is paid for; rechargeEnd() refuses a role that has no
    // open turn.
    if (left < 1) return Response::refusal("次数不足");
    (*config)["nums"] = left - 1;
    state["props_recharge_turns"][rechargeTurnKey(request)] = true;
    return Response::success({{"nums", left - 1}});
}

/// The multiplier that a turn's taps earn.
std::string rechargeMultiplier(int64_t taps) {
    // The limits belong to the higher step: 9 taps earn "1", 10 to 29 earn "2" and 30 or more earn
    // "3".
    if (taps >= 30) return "3";
    if (taps >= 10) return "2";
    return "1";
}

Response rechargeEnd(const Request& request, Json& state) {
    auto* config = rechargeConfig(state);
    if (!config) return Response::refusal("活动未开启");
    auto& turns = state["props_recharge_turns"];
    const auto key = rechargeTurnKey(request);
    if (!turns.is_object() || !turns.contains(key)) return Response::refusal("请先开始刷充");
    const auto remark = request.field("remarks");
    const auto taps = os::text::integerValue(remark);
    // Turning the number back into text refuses every other spelling: "012" does not equal "12".
    // The turn is erased only afterwards, so a refused count leaves it open for another try.
    if (taps < 1 || std::to_string(taps) != remark) return Response::refusal("次数错误");
    turns.erase(key);
    // Built by hand, because the multiplier travels in "msg", beside the taps and the money in
    // "data".
    auto answer = Json::object({{"code", 200},
                                {"msg", rechargeMultiplier(taps)},
                                {"data", {{"taps", taps}, {"money", os::integerOf(os::field(*config, "select_money"))}}}});
    return Response::json(answer);
}

Response rechargeChances(const Request& request, Json& state) {
    auto* config = rechargeConfig(state);
    if (!config) return Response::refusal("活动未开启");
    // Only "2" means the rules earned by payment; any other remark means those earned by time
    // online.
    auto& rules = (*config)[request.field("remarks") == "2" ? "pay_rules" : "online_time_rules"];
    int64_t earned = 0;
    if (rules.is_array()) {
        for (auto& rule : rules) {
            // All rules that are ready (1) are taken together and set to claimed (2), so the next
            // request finds nothing. Two ready rules worth 1 and 2 raise 4 chances to 7.
            if (os::integerOf(os::field(rule, "is_get")) != 1) continue;
            rule["is_get"] = 2;
            earned += os::integerOf(os::field(rule, "get_nums"));
        }
    }
    if (earned == 0) return Response::refusal("暂无可领取的次数");
    (*config)["nums"] = os::integerOf(os::field(*config, "nums")) + earned;
    return Response::success({{"nums", (*config)["nums"]}});
}

// Orders

Json newOrder(Json& state, const std::string& roleId, const Json& record) {
    auto& orders = state["props_orders"];
    // With two orders in the table, the first guess is 700003. The loop below passes ids that are
    // already taken, so a new order never replaces one.
    auto id = kFirstPropsOrderId + orders.size();
    while (orders.contains(std::to_string(id))) ++id;
    const auto orderId = std::to_string(id);
    // `order` refers to the stored copy, so the role and the remark set next end up in the table
    // and not in the caller's record.
    auto& order = orders[orderId] = record;
    order["role_id"] = roleId;
    order["remark"] = "props-" + orderId;
    return {{"order_id", orderId}, {"remark", order["remark"]}};
}

/// The large bill sells its packs and nothing else.
bool sellsOnlyItsPacks(const std::string& menuId) {
    return menuId == "18";
}

bool listsGood(Json& state, const std::string& menuId, const std::string& goodId) {
    const auto* info = menuInfo(state, menuId);
    const auto& list = info ? os::field(*info, "list") : Json();
    return list.is_array() &&
           std::ranges::any_of(list, [&](const Json& row) { return os::textOf(row, "id") == goodId; });
}

// A privilege order outside the privilege menus names no good, and is still answered.
Response placeOrder(const Request& request, Json& state) {
    const auto menuId = request.field("menu_id");
    // The refusal comes before newOrder(), so an unknown pack leaves no order behind.
    if (sellsOnlyItsPacks(menuId) && !listsGood(state, menuId, request.field("good_id")))
        return Response::refusal("商品不存在");
    Json record = Json::object();
    // The later lookups depend on these names: boughtGood() reads the good, and the lucky cards
    // read the menu and the good. Nothing about payment is stored here.
    for (const char* name : {"menu_id", "good_id", "remarks", "player_id", "server_id", "super_user_id"})
        record[name] = request.field(name);
    return Response::success(newOrder(state, request.field("role_id"), record));
}

// The coin shop

Json& shop(Json& state) {
    return state["props_shop"];
}

Response coins(const Request&, Json& state) {
    return Response::success(
        {{"coins", os::integerOf(os::field(shop(state), "coins"))}, {"gift", shop(state)["gift"]}});
}

Response signIn(const Request&, Json& state) {
    auto* step = findRow(shop(state)["gift"], "gift_status", "1");
    // A step has status 0 while it waits, 1 when it is due and 2 when it is done. The step with id
    // "4" is the deluxe gift, which deluxeGift() hands out, so signing in stops there.
    if (!step || os::textOf(*step, "gift_id") == "4") return Response::refusal("今日已签到");
    (*step)["gift_status"] = 2;
    auto& balance = shop(state)["coins"];
    balance = os::integerOf(balance) + os::integerOf(os::field(shop(state), "sign_in_coins"));
    // Finishing a step makes the first waiting one due. Four steps at 1, 0, 0, 0 become 2, 1, 0,
    // 0, and after three sign-ins 2, 2, 2, 1, when only the deluxe gift is left.
    if (auto* next = findRow(shop(state)["gift"], "gift_status", "0")) (*next)["gift_status"] = 1;
    return Response::success({{"coins", balance}});
}

Response deluxeGift(const Request& request, Json& state) {
    if (request.field("menu_id") != "96" || request.field("good_id") != "1") return Response::refusal("参数错误");
    auto* step = findRow(shop(state)["gift"], "gift_id", "4");
    if (!step || os::integerOf(os::field(*step, "gift_status")) != 1) return Response::refusal("暂不可领取");
    (*step)["gift_status"] = 2;
    return Response::success({{"list", os::field(os::field(state, "props_rewards"), "claim")}});
}

Response shopGifts(const Request&, Json& state) {
    return Response::success(shop(state)["gifts"]);
}

Response exchange(const Request& request, Json& state) {
    if (request.field("menu_id") != "97") return Response::refusal("参数错误");
    auto* gift = findRow(shop(state)["gifts"], "id", request.field("good_id"));
    if (!gift) return Response::refusal("商品不存在");
    if (os::integerOf(os::field(*gift, "status")) == 1) return Response::refusal("已兑换");
    auto& balance = shop(state)["coins"];
    const auto price = os::integerOf(os::field(*gift, "coins"));
    // Every refusal comes before the first change, so a failed exchange costs nothing. A balance
    // of 100 and a price of 30 leave 70, and the gift is then marked so that it cannot be
    // exchanged twice.
    if (os::integerOf(balance) < price) return Response::refusal("金币不足");
    balance = os::integerOf(balance) - price;
    (*gift)["status"] = 1;
    return Response::success({{"coins", balance}});
}

// Sponsor privileges and the season pass

Json* edition(Json& state, const Json& body) {
    auto& editions = state["props_war_order"]["editions"];
    const auto number = os::integerOf(os::field(body, "editionNumber"));
    // Editions are numbered from 1 in requests and from 0 in the array: number 1 is the first
    // entry. Anything outside 1 to the size gives nullptr, which callers answer with a refusal.
    if (!editions.is_array() || number < 1 || number > static_cast<int64_t>(editions.size())) return nullptr;
    return &editions[static_cast<size_t>(number - 1)];
}

/// Whether the role has the edition's pass: bought in the fixture, or a paid order for its goods.
bool boughtPass(const Json& state, const Json& edition, const std::string& roleId) {
    // The second half ties the pass to the order made by warOrderOrder(): it counts once that
    // order names the edition's "good_id" and is paid.
    return os::integerOf(os::field(edition, "is_buy")) || boughtGood(state, roleId, os::textOf(edition, "good_id"));
}

Response warOrderList(const Request& request, Json& state) {
    auto* found = edition(state, request.json());
    if (!found) return Response::refusal("战令不存在");
    const auto roleId = os::textOf(request.json(), "roleId");
    // A copy, so that the role and its purchase are written into the answer and not into the
    // edition that all roles share.
    auto model = *found;
    model["game_id"] = setting(state, "game_id");
    model["role_id"] = roleId;
    model["is_buy"] = boughtPass(state, *found, roleId) ? "1" : "0";
    return Response::success(model);
}

/// Marks one reward of a level sent; false when it was sent already, is locked, or is advanced and the
/// pass is not bought.
bool sendLevelReward(Json& level, const std::string& goodId, bool bought) {
    for (const auto& [id, open, sent] :
         {std::tuple{"good_id", "commonItemsIsOpen", "commonItemsIsSend"},
          std::tuple{"good_id2", "luxuriousItemsIsOpen", "luxuriousItemsIsSend"}}) {
        // An empty id never matches. Without this test, a level that has no second reward would
        // match a request that names none.
        if (goodId.empty() || os::textOf(level, id) != goodId) continue;
        // `id` is a plain char pointer, so it is made a string_view to compare the text and not
        // the addresses.
        if (std::string_view(id) == "good_id2" && !bought) return false;
        if (!os::integerOf(os::field(level, open)) || os::integerOf(os::field(level, sent))) return false;
        level[sent] = "1";
        return true;
    }
    return false;
}

/// "sendProp" sends the reward that the goods id names; "sendPropAll" every open one not sent yet, and
/// then reads all sent.
Handler warOrderSend(bool all) {
    return [all](const Request& request, Json& state) {
        const auto body = request.json();
        auto* found = edition(state, body);
        if (!found) return Response::refusal("战令不存在");
        const bool bought = boughtPass(state, *found, os::textOf(body, "roleId"));
        auto& levels = (*found)["menu_info"]["list"];
        int sent = 0;
        if (levels.is_array()) {
            for (auto& level : levels) {
                if (all) {
                    // Each reward sent adds 1, as true converts to 1. Two open levels with both
                    // rewards unsent give 4 with the pass and 2 without it, as the advanced ones
                    // are held back.
                    sent += sendLevelReward(level, os::textOf(level, "good_id"), bought);
                    sent += sendLevelReward(level, os::textOf(level, "good_id2"), bought);
                } else {
                    sent += sendLevelReward(level, os::textOf(body, "goodId"), bought);
                }
            }
        }
        // Refused when nothing was sent, so "is_all_send" is set only by a request that really
        // sent something.
        if (sent == 0) return Response::refusal("没有可领取的奖励");
        if (all) (*found)["is_all_send"] = "1";
        return Response::success({{"sent", sent}});
    };
}

Response warOrderBought(const Request& request, Json& state) {
    auto* found = edition(state, request.json());
    if (!found) return Response::refusal("战令不存在");
    const bool bought = boughtPass(state, *found, os::textOf(request.json(), "roleId"));
    return Response::success({{"is_buy", bought ? "1" : "0"}});
}

Response warOrderOrder(const Request& request, Json& state) {
    const auto body = request.json();
    if (!edition(state, body)) return Response::refusal("战令不存在");
    // Stored in the same table as the other props orders, so that boughtPass() can find it through
    // boughtGood() when it has been paid.
    const Json record{{"menu_id", "23"},
                      {"good_id", os::textOf(body, "goodId")},
                      {"remarks", os::textOf(body, "editionNumber")}};
    return Response::success(newOrder(state, os::textOf(body, "roleId"), record));
}

// Game recommendations

Response recommendations(const Request&, Json& state) {
    return Response::success(state["props_recommend"]);
}

Json* recommendedGame(Json& state, const std::string& id) {
    for (auto& [key, games] : state["props_recommend"].items()) {
        // Each member of the table is a list of games and is searched in turn. findRow() gives
        // nullptr for a member that is no array, so such members are passed over.
        if (auto* game = findRow(games, "id", id)) return game;
    }
    return nullptr;
}

Response booking(const Request& request, Json& state) {
    auto* game = recommendedGame(state, os::textOf(request.json(), "gameId"));
    if (!game) return Response::refusal("游戏不存在");
    // The mark is set in the state's own row, so the recommendations answered later show the game
    // as booked.
    if (os::integerOf(os::field(*game, "isBooking"))) return Response::refusal("已预约");
    (*game)["isBooking"] = "1";
    return Response::success({{"gameId", (*game)["id"]}});
}

Response downloadReport(const Request& request, Json& state) {
    auto* game = recommendedGame(state, os::textOf(request.json(), "targetGameId"));
    if (!game) return Response::refusal("游戏不存在");
    // The download address is sent in "msg" with an empty "data", so the answer cannot be a plain
    // Response::success().
    auto answer =
        Json::object({{"code", 200}, {"msg", os::field(*game, "iosDownUrl")}, {"data", Json::object()}});
    return Response::json(answer);
}

// The comeback privileges, on the test server

Response comebackRow(const char* name, const Request&, Json& state) {
    return Response::success(os::field(state["props_comeback"], name));
}

Response comebackClaim(const Request& request, Json& state) {
    const auto body = request.json();
    // The key is the role and "funcType", so each kind of comeback reward is granted once per
    // role.
    if (!grantOnce(state, "comeback", os::textOf(body, "roleId") + "|" + os::textOf(body, "funcType")))
        return Response::refusal("已领取");
    return Response::success(Json::array());
}

}  // namespace

std::vector<Route> propsRoutes() {
    using namespace std::placeholders;
    const std::vector<std::string> encryptedRole = {"gameId", "roleId"};
    // The form routes get their role check from signedRoute() and shortSignedRoute(), or from
    // forRole() where the field list differs, as for orders. Encrypted ones need
    // forEncryptedRole() written out, with false for the comeback claim, whose user id is not
    // compared. The menu and the red dots are registered without either wrapper.
    return {
        {Form::get,
         "/newmenu/index",
         menuData,
         {"game_id", "server_id", "role_id", "menu_id", "super_user_id"}},
        {Form::get, "/boot/redlist", redDots, {"game_id", "role_id", "server_id", "player_id"}},

        shortSignedRoute("/shop/coins", coins),
        shortSignedRoute("/shop/signin", signIn),
        signedRoute("/shop/loopgift", deluxeGift),
        shortSignedRoute("/shop/gift", shopGifts),
        signedRoute("/shop/exchange", exchange),
        signedRoute("/getprop/daymenu", dayGift),

        signedRoute("/getprop/online", claimOnlineRow),
        signedRoute("/getprop/holiday", claimHolidayTier),
        signedRoute("/getprop/cumulative", cumulativeClaim),
        signedRoute("/getprop/privilege", claimPrivilege),
        signedRoute("/getprop/privilege4", claimPrivilege),
        signedRoute("/getprop/privilege5", claimPrivilege),
        signedRoute("/getprop/infinite", claimResource),
        signedRoute("/getprop/supportpower", claimResource),
        signedRoute("/getprop/luckflop", luckyCardGuess),
        signedRoute("/luckflop/get", luckyCardTokens),
        signedRoute("/infinitebrush/start", rechargeStart),
        signedRoute("/infinitebrush/end", rechargeEnd),
        signedRoute("/infinitebrush/getall", rechargeChances),
        {Form::formPost,
         "/neworder/index",
         forRole(placeOrder),
         {"game_id", "role_id", "role_name", "server_id", "platform_id", "super_user_id", "player_id",
          "random", "menu_id"},
         {kKey, kFullSign}},

        signedRoute("/getprop/welfare", turntable("welfare_nums")),
        signedRoute("/getprop/superwelfare", turntable("super_welfare_nums", "super_welfare_nums_use")),
        signedRoute("/getprop/bug", onlineTurntable),
        signedRoute("/getprop/superprop", superTurntableGift),
        signedRoute("/getprop/bugsnum", onlineTurntableRule),

        {Form::encryptedPost,
         "/api/v1/question/list",
         forEncryptedRole(questionList),
         {"superUserId", "gameId", "roleId", "playerId"}},
        {Form::encryptedPost, "/api/v1/question/questionGift/list", questionGifts, {"gameId", "themeId"}},
        {Form::encryptedPost,
         "/api/v1/question/answer/select/*",
         forEncryptedRole(answerQuestions),
         {"themeId", "superUserId", "roleId", "playerId", "gameId", "platformId", "serviceId"}},
        {Form::get, "/api/v1/privileges/api/findPrivilege4/*", privilegeList},
        {Form::encryptedPost,
         "/api/v1/privileges/warOrder/list",
         forEncryptedRole(warOrderList),
         {"roleId", "gameId", "serviceId", "editionNumber"}},
        {Form::encryptedPost,
         "/api/v1/privileges/warOrder/sendProp",
         forEncryptedRole(warOrderSend(false)),
         {"funcType", "goodId", "gameId", "serviceId", "superUserId", "playerId", "roleId", "platformId",
          "editionNumber"}},
        {Form::encryptedPost,
         "/api/v1/privileges/warOrder/sendPropAll",
         forEncryptedRole(warOrderSend(true)),
         {"funcType", "gameId", "serviceId", "superUserId", "playerId", "roleId", "platformId",
          "editionNumber"}},
        {Form::encryptedPost,
         "/api/v1/privileges/warOrder/isBuy",
         forEncryptedRole(warOrderBought),
         {"roleId", "gameId", "serviceId", "editionNumber"}},
        {Form::encryptedPost,
         "/api/v1/privileges/warOrder/creat/order",
         forEncryptedRole(warOrderOrder),
         {"menuId", "goodId", "gameId", "serviceId", "superUserId", "playerId", "roleId", "platformId",
          "editionNumber"}},

        {Form::encryptedPost,
         "/api/v1/gameRecommend/findGameRecommendList",
         recommendations,
         {"gameId", "platformId", "userId"}},
        {Form::encryptedPost,
         "/api/v1/download/bookingGameLog/insert",
         booking,
         {"currentGameId", "platformId", "userId"}},
        {Form::encryptedPost,
         "/api/v1/newStat/downloadLog/add",
         downloadReport,
         {"gameId", "platformId", "serviceId", "targetGameId", "osType", "clickDownloadTime"}},

        {Form::encryptedPost,
         "/comBackPrivileges/api/findComeBackList",
         std::bind(comebackRow, "list", _1, _2),
         {"gameId", "userId", "serverId"}},
        {Form::encryptedPost,
         "/comBackPrivileges/api/getComeBackPrivilege",
         std::bind(comebackRow, "privilege", _1, _2),
         {"gameId", "userId"}},
        {Form::encryptedPost,
         "/SendItems/sendProp",
         forEncryptedRole(comebackClaim, false),
         {"gameId", "roleId", "serviceId", "funcType", "item", "platformId", "superUserId"}},
    };
}

}  // namespace sandbox
