#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "os/ui/AttributedText.h"
#include "os/ui/Font.h"

/// What the privilege pages of menus 3, 4 and 5 decide, whichever layout shows it: which level is
/// shown, what its claim button says, the texts of the money line, the subtitle and the countdown.
/// Menus 3 and 5 follow the VIP rules (a level opens at its recharge threshold), menu 4 the sponsor
/// rules (a level is bought, or opens for free when its time is up).
namespace kx::privilege {

inline constexpr char kClaimedMessage[] = "领取成功";

bool isPrivilegeMenu(std::string_view menu);
bool isSponsorMenu(std::string_view menu);

/// The level the index names: past the list the last one, below it the first; nothing without levels.
/// A reload can shorten the list under an index the container kept.
std::optional<std::size_t> levelIndex(const KXMVPropsModel& model, int64_t index);
/// The level at `levelIndex`, or an empty one.
List levelAt(const KXMVPropsModel& model, int64_t index);

/// The claim button: its title, and whether it takes taps (enabled look) or not (disabled look).
struct ClaimLook {
    std::string title;
    bool enabled = false;
    bool operator==(const ClaimLook&) const = default;
};

/// VIP rules: any non-zero flag counts as set.
ClaimLook vipClaimLook(const List& level);
bool vipClaimed(const List& level);
/// Whether menu 3 offers its recharge button: "openRecharge" of the configuration plist is "1", read
/// anew at each call. Never on other menus.
bool showsRecharge(std::string_view menu);

/// Sponsor rules, by is_open, is_buy and is_get, each tested for exactly 1:
/// a open and claimed, b open and unclaimed, c bought and claimed, d bought and unclaimed, e neither
/// open nor bought (the price button beside a disabled free claim).
enum class SponsorCase { a, b, c, d, e };
SponsorCase sponsorCase(const List& level);
ClaimLook sponsorClaimLook(SponsorCase c);
/// "¥%@购买" with the level's price.
std::string buyTitle(const List& level);

/// A sponsor level that counts down to its free opening: closed, unclaimed, with time left.
bool countsDown(const List& level);
/// "<menu>-<title><ID>".
std::string countdownKey(const std::string& menu, const List& level);
/// "倒计时：1天1时1分" while a day, hour or minute is left, else "倒计时：45秒".
std::string countText(double seconds);

/// The claim request's path of the menu; empty for another menu.
std::string claimPath(std::string_view menu);

/// "已经充值：128元" on menu 3, "累计充值：128元" on the others, the amount and "元" in red.
os::ui::AttributedText moneyText(std::string_view menu, const std::string& totalMoney, const os::ui::Font& font);
/// "(累计充值98元领取)", the amount in red.
os::ui::AttributedText subtitleText(const std::string& amount, const os::ui::Font& font);

/// The byte range of `characters` characters from character `from` of the UTF-8 text, clipped to it.
os::ui::TextRange characterRange(std::string_view text, std::size_t from, std::size_t characters);

}  // namespace kx::privilege
