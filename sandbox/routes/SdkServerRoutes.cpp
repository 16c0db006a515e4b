/*
 * Answers the SDK's init, login, role and order calls from tables in the state. The calls build on
 * each other: a login yields the user id that entering a server, reporting a role and ordering
 * must present, and an order also needs a role reported before it. A user listed among the
 * alternative accounts counts as known without a login. Records are found again by comparing their
 * stored fields with the request's.
 */
#include <algorithm>
#include <optional>

#include "os/security/Crypto.h"
#include "sandbox/routes/Route.h"

namespace sandbox {
namespace {

using Names = std::initializer_list<const char*>;

// Users, roles and orders are tables of records by platform id. Each has a range of ids to itself,
// so that a client that mixes them up is refused.
constexpr size_t kFirstUserId = 100001;
// The ranges begin 400000 apart, so new user ids reach this one only when their table holds that
// many records.
constexpr size_t kFirstRoleId = 500001;
constexpr size_t kFirstOrderId = 900001;

// Starts from the number of records, so the first try usually fits. With 100001, 100002 and 100004
// in the table it tries 100004, finds it taken and returns 100005.
std::string freeId(const os::Json& table, size_t firstId) {
    auto id = firstId + table.size();
    while (table.contains(std::to_string(id))) ++id;
    return std::to_string(id);
}

/// The id of the record that agrees with the request in these fields.
std::optional<std::string> findId(const os::Json& table, const Request& request, Names names) {
    for (const auto& entry : table.items()) {
        const auto agrees = [&](const char* name) {
            return os::textOf(entry.value(), name) == request.field(name);
        };
        if (std::ranges::all_of(names, agrees)) return entry.key();
    }
    return std::nullopt;
}

// The game's role id alone does not identify a role: the same one on another server or under
// another user is a separate record.
std::optional<std::string> findRole(os::Json& state, const Request& request) {
    return findId(state["roles"], request, {"super_user_id", "service_id", "role_id"});
}

// Overwrites the named fields and leaves the record's others, such as a user's token, as they are.
void store(os::Json& record, const Request& request, Names names) {
    for (const char* name : names) record[name] = request.field(name);
}

bool knowsUser(os::Json& state, const Request& request) {
    const auto id = request.field("super_user_id");
    // Users are keyed by their id, but the alternative accounts carry it as a member and have to
    // be searched.
    return state["users"].contains(id) ||
           std::ranges::any_of(state["alt_accounts"], [&](const auto& account) {
               return os::textOf(account, "super_user_id") == id;
           });
}

Response init(const Request&, os::Json& state) {
    return Response::success(state["init"]);
}

// Users by channel account, so that a login stays as fast however many uids came before. Fixtures
// can change the table behind its back, so a hit is checked and a miss looks through the table.
std::optional<std::string> findUser(os::Json& state, const Request& request, const std::string& account) {
    const auto& users = state["users"];
    const auto indexed = os::textOf(state["user_index"], account);
    const auto& user = os::field(users, indexed);
    // The index entry counts only while its record still has this platform and uid; otherwise the
    // scan below decides.
    if (!indexed.empty() && os::textOf(user, "platform_id") == request.field("platform_id") &&
        os::textOf(user, "uid") == request.field("uid"))
        return indexed;
    return findId(users, request, {"platform_id", "uid"});
}

Response logIn(const Request& request, os::Json& state) {
    auto& users = state["users"];
    // The line break keeps the two parts apart: platform "1" with uid "23" and platform "12" with
    // uid "3" would otherwise share the entry "123".
    const auto account = request.field("platform_id") + "\n" + request.field("uid");
    const auto id = findUser(state, request, account).value_or(freeId(users, kFirstUserId));
    // Written on every login, which also repairs an entry that had gone stale.
    state["user_index"][account] = id;
    auto& user = users[id];
    store(user, request, {"platform_id", "uid"});
    // A token already in the record is kept, so repeated logins of a user get the same one.
    if (!user.contains("token")) user["token"] = os::security::md5Hex("user " + id);
    return Response::success({{"super_user_id", id}, {"token", user["token"]}});
}

Response enterServer(const Request& request, os::Json& state) {
    return knowsUser(state, request) ? Response::success() : Response::refusal("用户不存在");
}

Response reportRole(const Request& request, os::Json& state) {
    if (!knowsUser(state, request)) return Response::refusal("用户不存在");
    auto& roles = state["roles"];
    // A known role keeps its platform id and has its names and level refreshed. The three fields
    // that findRole compares must stay among those stored below, or each report would add another
    // role.
    const auto id = findRole(state, request).value_or(freeId(roles, kFirstRoleId));
    store(roles[id], request,
          {"super_user_id", "service_id", "service_name", "role_id", "role_name", "role_level"});
    return Response::success({{"role_id", id}});
}

Response placeOrder(const Request& request, os::Json& state) {
    if (!knowsUser(state, request)) return Response::refusal("用户不存在");
    if (!findRole(state, request)) return Response::refusal("角色不存在");
    // Every call makes a new order, even when the game's order number was used before.
    const auto id = freeId(state["orders"], kFirstOrderId);
    auto& order = state["orders"][id];
    store(order, request,
          {"super_user_id", "service_id", "role_id", "game_order_sn", "good_id", "good_name", "money"});
    order["paid"] = false;
    // A copy, so that the order id goes into the answer and not into the fixture.
    auto data = state["payment"];
    data["order_id"] = id;
    return Response::success(data);
}

}  // namespace

// Role and order calls are signed, the others are not. "random" is missing from the required
// fields, but a blank one is still refused by the signature check's format test.
std::vector<Route> sdkServerRoutes() {
    return {
        {Form::formPost, "/init", init, {"platform_id", "game_id", "os_type"}},
        {Form::formPost, "/login/index", logIn, {"game_id", "token", "platform_id", "uid", "os_type"}},
        {Form::formPost,
         "/login/enter",
         enterServer,
         {"game_id", "super_user_id", "service_id", "service_name"}},
        {Form::formPost,
         "/role/index",
         reportRole,
         {"super_user_id", "game_id", "service_id", "service_name", "role_id", "role_name", "role_level",
          "os_type"},
         {"sdk_sign_key", {"super_user_id", "game_id", "service_id", "random"}}},
        {Form::formPost,
         "/order/index",
         placeOrder,
         {"good_id", "good_name", "platform_id", "game_id", "game_order_sn", "super_user_id", "money",
          "service_id", "role_id", "os_type"},
         {"sdk_sign_key", {"super_user_id", "platform_id", "game_order_sn", "game_id", "random"}}},
    };
}

}  // namespace sandbox
