/*
 * Turns a row's fields into button looks, texts, countdown keys and the list of privileged items,
 * without touching views or keeping state. The flags are reduced to a `PanelState` first and that
 * to an `Action`, so what is drawn and what a tap does come from the same decision.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "os/foundation/Text.h"

namespace kx::resource {

// Open is tested before bought, so a row with both flags takes the open looks. Only the value 1
// counts as set.
PanelState panelStateOf(const RPList& row) {
    const bool claimed = row.prop_get == 1;
    if (row.is_open == 1) return claimed ? PanelState::claimed : PanelState::claimable;
    if (row.is_buy == 1) return claimed ? PanelState::boughtClaimed : PanelState::boughtClaimable;
    return isFreeActivationPending(row) ? PanelState::freePending : PanelState::toActivate;
}

bool showsSingleButton(PanelState state) {
    return state != PanelState::toActivate && state != PanelState::freePending;
}

Action actionOf(PanelState state) {
    switch (state) {
        case PanelState::claimable:
        case PanelState::boughtClaimable:
            return Action::claim;
        case PanelState::toActivate:
        case PanelState::freePending:
            return Action::buy;
        case PanelState::claimed:
        case PanelState::boughtClaimed:
            break;
    }
    // The switch has no default, so a compiler can warn when a new look is not handled.
    return Action::none;
}

// Asks for exactly 0 in both flags, where `panelStateOf` only asks whether they are 1.
bool isFreeActivationPending(const RPList& row) {
    return row.is_open == 0 && row.is_buy == 0 && row.free_times >= 1;
}

bool showsClaimBadge(const RPList& row) {
    return row.is_open == 1 && row.prop_get == 0;
}

std::string buyTitle(const RPList& row) {
    return row.money + "元激活";
}

std::string priceText(const RPList& row) {
    return row.money + "元";
}

std::string freeActivationText(double seconds) {
    // A double holds every free_times the server can send; beyond int64 it is capped, never wrapped.
    constexpr double kMax = 9.2e18;
    // NaN needs its own test, as it compares false with 0. The cap comes before the cast because
    // casting a double outside the integer's range is undefined.
    const auto whole =
        std::isnan(seconds) || seconds <= 0 ? 0 : static_cast<long long>(std::min(seconds, kMax));
    char text[96];
    // 93784 seconds are 1 day, 26 % 24 = 2 hours and 1563 % 60 = 3 minutes; the last 4 seconds are
    // dropped.
    std::snprintf(text, sizeof text, "%lld天%lld时%lld分", whole / 86400, whole / 3600 % 24, whole / 60 % 60);
    return text;
}

std::string itemLines(const std::vector<Items>& items) {
    std::string lines;
    for (const auto& item : items) {
        if (!lines.empty()) lines += '\n';
        lines += item.name + " * " + std::to_string(item.amount);
    }
    return lines;
}

std::string countdownKey(std::string_view menu, const RPList& row) {
    return std::string(menu) + "-" + row.ID + row.title;
}

std::vector<RPList> privilegeItems(std::string_view answer, const std::vector<RPList>& list,
                                   std::size_t limit) {
    // With rows 1 and 3 in the list, "3,9,3,1" gives 3 and then 1. The limit counts rows found, so
    // unknown and repeated ids use none of it.
    std::vector<RPList> shown;
    for (const auto& id : os::text::split(answer, ",")) {
        if (shown.size() >= limit) break;
        if (id.empty()) continue;  // an empty answer names nothing
        // A repeated id shows once: a long answer of one id would otherwise make a row of each.
        if (std::ranges::any_of(shown, [&](const RPList& row) { return row.ID == id; })) continue;
        const auto row = std::ranges::find(list, id, &RPList::ID);
        if (row != list.end()) shown.push_back(*row);
    }
    return shown;
}

}  // namespace kx::resource
