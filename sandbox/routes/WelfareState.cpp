/*
 * Records welfare claims per role and marks them in the menus. Both kinds share one table in the
 * state: an online row keeps the list of rule places already claimed, a holiday tier just an entry
 * of its own. Claiming writes that table and leaves the configured menu alone, and showing copies
 * the table's marks into the menu it is given. A configured `is_get` of 1 counts as claimed too.
 */
#include "sandbox/routes/WelfareState.h"

#include <algorithm>

namespace sandbox {
namespace {

using os::Json;

Json& claimed(Json& state) {
    auto& table = state["props_claims"]["welfare"];
    if (!table.is_object()) table = Json::object();
    return table;
}

// Role 7 claiming row 3 of menu 8 is kept under "7|8|row 3", and tier 2 of activity 5 in menu 10
// under "7|10|5 tier 2".
std::string key(const std::string& roleId, const std::string& menuId, const std::string& part) {
    return roleId + "|" + menuId + "|" + part;
}

bool isOpen(const Json& entry) {
    return os::integerOf(os::field(entry, "is_open")) == 1;
}

bool hasItem(const Json& rule) {
    const auto& items = os::field(rule, "items");
    return items.is_object() && !items.empty();
}

/// The rules of a row that the role claimed, by their place in the row.
Json& claimedRules(Json& state, const std::string& roleId, const std::string& menuId,
                   const std::string& tid) {
    // The empty list is stored even if the claim is then refused; it marks nothing when the menu
    // is shown.
    auto& rules = claimed(state)[key(roleId, menuId, "row " + tid)];
    if (!rules.is_array()) rules = Json::array();
    return rules;
}

bool claimedTier(Json& state, const std::string& roleId, const std::string& menuId, const Json& activity,
                 const std::string& tierId) {
    // The activity's id is part of the key, so another activity in the same menu starts with its
    // tiers unclaimed.
    return claimed(state).contains(key(roleId, menuId, os::textOf(activity, "id") + " tier " + tierId));
}

// Both claims answer with this one configured list, whichever rule or tier was claimed.
Json rewards(const Json& state) {
    return {{"list", os::field(os::field(state, "props_rewards"), "claim")}};
}

}  // namespace

void showWelfareClaims(Json& state, const std::string& menuId, const std::string& roleId, Json& menu) {
    auto& list = menu["menu_info"]["list"];
    // The shape of the list tells the two welfares apart: an array holds rows with rules, an
    // object is one activity with tiers.
    if (list.is_array()) {
        for (auto& row : list) {
            if (!row.is_object() || !row.contains("pay_rules") || !row["pay_rules"].is_array()) continue;
            const auto& rules =
                os::field(claimed(state), key(roleId, menuId, "row " + os::textOf(row, "tid")));
            if (!rules.is_array()) continue;
            for (const auto& index : rules) {
                const auto at = static_cast<std::size_t>(os::integerOf(index));
                // A recorded place can lie past the end if the row has fewer rules now than when
                // it was claimed.
                if (at < row["pay_rules"].size()) row["pay_rules"][at]["is_get"] = 1;
            }
        }
    } else if (list.is_object() && list.contains("prop_list") && list["prop_list"].is_array()) {
        for (auto& tier : list["prop_list"])
            if (claimedTier(state, roleId, menuId, list, os::textOf(tier, "id"))) tier["is_get"] = 1;
    }
    // Looking up "list" above adds a null one to a menu that had none, and this removes it from
    // the answer again.
    if (list.is_null()) menu["menu_info"].erase("list");
}

Response claimOnlineRow(const Request& request, Json& state) {
    const auto menuId = request.field("menu_id");
    const auto tid = request.field("good_id");
    const auto& list = os::field(os::field(os::field(state["props_menus"], menuId), "menu_info"), "list");
    if (!list.is_array()) return Response::refusal("活动未开启");
    const auto row =
        std::ranges::find_if(list, [&](const Json& each) { return os::textOf(each, "tid") == tid; });
    if (row == list.end()) return Response::refusal("没有可领取的奖励");
    const auto roleId = request.field("role_id");
    // This reference stays in use until the new places are added, so nothing may replace the claim
    // table in between.
    auto& rules = claimedRules(state, roleId, menuId, tid);
    const auto& payRules = os::field(*row, "pay_rules");
    Json newly = Json::array();
    for (std::size_t k = 0; payRules.is_array() && k < payRules.size(); ++k) {
        const auto& rule = payRules[k];
        // With rules 0, 1 and 2 holding items, 0 claimed before and 2 not open, only place 1 is
        // new and the record becomes [0, 1].
        const bool taken =
            os::integerOf(os::field(rule, "is_get")) == 1 || std::ranges::find(rules, Json(k)) != rules.end();
        if (isOpen(rule) && hasItem(rule) && !taken) newly.push_back(k);
    }
    // A row with nothing new is refused, so repeating a claim pays nothing until another rule
    // opens.
    if (newly.empty()) return Response::refusal("没有可领取的奖励");
    for (const auto& k : newly) rules.push_back(k);
    return Response::success(rewards(state));
}

Response claimHolidayTier(const Request& request, Json& state) {
    const auto menuId = request.field("menu_id");
    const auto& activity = os::field(os::field(os::field(state["props_menus"], menuId), "menu_info"), "list");
    if (!activity.is_object() || os::textOf(activity, "id") != request.field("good_id"))
        return Response::refusal("活动不存在");
    const auto tierId = request.field("remarks");
    const auto& tiers = os::field(activity, "prop_list");
    // The search runs only over an array; the check below tests the kind again before it trusts
    // the result.
    const auto tier =
        tiers.is_array()
            ? std::ranges::find_if(tiers, [&](const Json& each) { return os::textOf(each, "id") == tierId; })
            : tiers.end();
    if (!tiers.is_array() || tier == tiers.end()) return Response::refusal("档位不存在");
    if (!isOpen(*tier)) return Response::refusal("未达到领取条件");
    const auto roleId = request.field("role_id");
    if (os::integerOf(os::field(*tier, "is_get")) == 1 ||
        claimedTier(state, roleId, menuId, activity, tierId))
        return Response::refusal("已领取");
    // The key has to be put together just as in claimedTier, or the claim would not be found
    // again.
    claimed(state)[key(roleId, menuId, os::textOf(activity, "id") + " tier " + tierId)] = true;
    return Response::success(rewards(state));
}

}  // namespace sandbox
