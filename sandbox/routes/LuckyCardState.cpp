/*
 * Keeps the tokens, runs and online-time rules of the lucky card menu inside the shared state.
 * Paid orders are turned into tokens lazily: showLuckyCards() and luckyCardGuess() both credit
 * them first, so a payment counts as soon as the role looks at the menu or guesses. Progress and
 * token counts live in the menu's "menu_info", while the credited orders and the position in the
 * script live under "props_claims".
 */
#include "sandbox/routes/LuckyCardState.h"

#include <algorithm>

namespace sandbox {
namespace {

using os::Json;

constexpr char kMenu[] = "19";
constexpr int64_t kRunLength = 3;

// Returns a pointer into the state, so that what callers write through it stays. A missing menu
// gives nullptr and is not created; a "menu_info" that is no object is replaced by an empty one.
Json* luckyInfo(Json& state) {
    auto& menus = state["props_menus"];
    if (!menus.contains(kMenu)) return nullptr;
    auto& info = menus[kMenu]["menu_info"];
    if (!info.is_object()) info = Json::object();
    return &info;
}

/// Adds the tokens of every paid token order that has not been counted yet.
void creditPaidTokens(Json& state) {
    auto* info = luckyInfo(state);
    const auto& orders = os::field(state, "props_orders");
    if (!info || !orders.is_object()) return;
    auto& credited = state["props_claims"]["lucky_orders"];
    if (!credited.is_object()) credited = Json::object();
    const auto& goods = os::field(*info, "list");
    for (const auto& [orderId, order] : orders.items()) {
        if (os::textOf(order, "menu_id") != kMenu || credited.contains(orderId) || !isPaid(state, orderId))
            continue;
        if (!goods.is_array()) continue;
        const auto good = std::ranges::find_if(
            goods, [&](const Json& row) { return os::textOf(row, "id") == os::textOf(order, "good_id"); });
        // An order that is skipped here is not marked as credited, so it is looked at again on the
        // next call.
        if (good == goods.end()) continue;
        const auto title = os::textOf(*good, "title");
        const char* coin = title == "白金令牌" ? "bj_coin" : title == "至尊令牌" ? "zz_coin" : nullptr;
        if (!coin) continue;
        // The mark is what keeps a second call from adding the same order's tokens again.
        credited[orderId] = true;
        auto& coins = (*info)["coin"];
        coins[coin] = os::integerOf(os::field(coins, coin)) + os::integerOf(os::field(*good, "nums"));
    }
}

/// The script's next outcome for the kind, if the fixture has one.
std::optional<bool> scriptedGuess(Json& state, const std::string& kind) {
    const auto& script = os::field(os::field(state["props_menus"][kMenu], "guesses"), kind);
    if (!script.is_array() || script.empty()) return std::nullopt;
    auto& made = state["props_claims"]["lucky_guesses"][kind];
    // The count of guesses made wraps around the script: with [true, false], guesses 0, 1 and 2
    // read true, false and true. Each kind has its own count.
    const auto next = static_cast<size_t>(os::integerOf(made)) % script.size();
    made = os::integerOf(made) + 1;
    return script[next].is_boolean() ? script[next].get<bool>() : os::integerOf(script[next]) != 0;
}

}  // namespace

void showLuckyCards(Json& state, const std::string& menuId, Json& menu) {
    if (menuId != kMenu) return;
    creditPaidTokens(state);
    menu.erase("guesses");
    // The menu was copied from the state before the credit above, so its token counts have to be
    // taken again.
    if (const auto* info = luckyInfo(state)) menu["menu_info"]["coin"] = os::field(*info, "coin");
}

Response luckyCardGuess(const Request& request, Json& state) {
    creditPaidTokens(state);
    auto* info = luckyInfo(state);
    if (!info) return Response::refusal("活动未开启");
    const auto kind = request.field("remarks");
    if (kind != "1" && kind != "2") return Response::refusal("令牌类型错误");
    const bool platinum = kind == "1";
    const char* coin = platinum ? "bj_coin" : "zz_coin";
    const char* bar = platinum ? "bj_progress_bar" : "zz_progress_bar";
    auto& coins = (*info)["coin"];
    auto& config = (*info)["config"];
    auto progress = os::integerOf(os::field(config, bar));
    // A finished run, like none, is started with a token.
    if (progress >= kRunLength) progress = 0;
    if (progress == 0) {
        const auto held = os::integerOf(os::field(coins, coin));
        // This refusal comes before the script is asked, so a guess without a token uses up none
        // of its outcomes.
        if (held < 1) return Response::refusal("令牌不足");
        coins[coin] = held - 1;
    }
    // Without a script, progress 0 and 1 guess right (1 < 3, 2 < 3) and progress 2 guesses wrong
    // (3 < 3 fails). Only a script can bring the bar to 3.
    const bool right = scriptedGuess(state, kind).value_or(progress + 1 < kRunLength);
    if (!right) {
        // The run falls back to 0, so the next guess costs a token again. A token spent on this
        // guess is not given back.
        config[bar] = 0;
        return Response::refusal("很遗憾，猜错了", "300");
    }
    config[bar] = progress + 1;
    const auto& prize = os::field(config, platinum ? "bj_items_curr" : "zz_items_curr");
    return Response::success(
        {{"progress", progress + 1}, {"list", prize.is_object() ? Json::array({prize}) : Json::array()}});
}

Response luckyCardTokens(const Request& request, Json& state) {
    auto* info = luckyInfo(state);
    if (!info) return Response::refusal("活动未开启");
    auto& rules = (*info)["config"]["online_time_rules"];
    if (!rules.is_array()) return Response::refusal("暂无可领取的令牌");
    const auto rule = std::ranges::find_if(rules, [&](const Json& each) {
        return os::textOf(each, "online_times") == request.field("good_id");
    });
    if (rule == rules.end()) return Response::refusal("规则不存在");
    // "is_get" has three states: 1 can be claimed, 2 has been claimed, and anything else is not
    // reached yet.
    if (os::integerOf(os::field(*rule, "is_get")) == 2) return Response::refusal("已领取");
    if (os::integerOf(os::field(*rule, "is_get")) != 1) return Response::refusal("在线时长未达到");
    (*rule)["is_get"] = 2;
    auto& coins = (*info)["coin"];
    coins["bj_coin"] =
        os::integerOf(os::field(coins, "bj_coin")) + os::integerOf(os::field(*rule, "get_nums"));
    return Response::success({{"coin", coins}});
}

}  // namespace sandbox
