#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/KXResourcesPropsModel.h"

/// What the resource cabinet (menu 11) and the sponsor items (menu 14) share: the look that a row's
/// flags give its buttons, the texts, the free-activation countdown and the privilege list.
namespace kx::resource {

inline constexpr char kCabinetMenu[] = "11";
inline constexpr char kSponsorMenu[] = "14";
inline constexpr char kCabinetClaimPath[] = "/getprop/infinite";
inline constexpr char kSponsorClaimPath[] = "/getprop/supportpower";

inline constexpr char kClaimTitle[] = "一键领取";
inline constexpr char kClaimedTitle[] = "已领取";
inline constexpr char kFreeTitle[] = "免费激活";
inline constexpr char kClaimedMessage[] = "领取成功";
inline constexpr char kFreeItemsTitle[] = "立即领取";
inline constexpr char kDailyItemsTitle[] = "每日领取";

/// The looks of a row's buttons, in the order in which they are tested.
enum class PanelState {
    claimed,          ///< open, rewards claimed: "已领取" alone
    claimable,        ///< open: "一键领取" alone
    boughtClaimed,    ///< bought, rewards claimed: "已领取" alone
    boughtClaimable,  ///< bought: "一键领取" alone
    toActivate,       ///< "%@元激活" beside "免费激活"
    freePending,      ///< the same, with the free activation's countdown above
};

PanelState panelStateOf(const RPList& row);
/// The single button of the claimed and claimable looks; the pair of the others.
bool showsSingleButton(PanelState state);
/// What the action button does in that look.
enum class Action { none, claim, buy };
Action actionOf(PanelState state);

/// The countdown runs while the row is neither open nor bought and has seconds left.
bool isFreeActivationPending(const RPList& row);
/// The corner badge of a cabinet tab: open and not yet claimed.
bool showsClaimBadge(const RPList& row);

/// "30元激活".
std::string buyTitle(const RPList& row);
/// "30元", the tab's price.
std::string priceText(const RPList& row);
/// "%d天%d时%d分" for the seconds left, without the seconds; a negative time reads as zero. Whole
/// 64-bit times are kept.
std::string freeActivationText(double seconds);
/// One "NAME * AMOUNT" line per item, joined by line breaks.
std::string itemLines(const std::vector<Items>& items);

/// "11-<ID><title>" or "14-<ID><title>": the window cancels a page's countdowns by its menu prefix.
std::string countdownKey(std::string_view menu, const RPList& row);

/// The rows that the privilege answer names, in its order: ids are split at ",", compared as exact
/// text, and each takes the first row of that ID; an id named again adds nothing. At most `limit`.
std::vector<RPList> privilegeItems(std::string_view answer, const std::vector<RPList>& list,
                                   std::size_t limit = SIZE_MAX);

}  // namespace kx::resource
