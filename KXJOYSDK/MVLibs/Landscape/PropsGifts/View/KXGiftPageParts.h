#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXInFlight.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"
#include "os/ui/AttributedText.h"
#include "os/ui/Button.h"
#include "os/ui/Label.h"

namespace kx {
class KXRightViewCell;
class KXPorContentGiftCell;
}  // namespace kx

/// What the time-limited, limited-purchase and cumulative-recharge pages and their rows share: the
/// time texts of their countdowns, the looks of their buttons, their headers and their item tips.
namespace kx::giftpage {

inline constexpr char kTitleFont[] = "YouSheBiaoTiHei";
inline constexpr char kTextFont[] = "FZCuYuan-M03S";
inline constexpr os::ui::Color kButtonBrown = os::ui::Color::rgb(121, 94, 24);
inline constexpr os::ui::Color kTitleRed = os::ui::Color::rgb(242, 66, 66);
inline constexpr os::ui::Color kDark = os::ui::Color::rgb(85, 53, 61);
inline constexpr char kClaimedMessage[] = "领取成功";

/// Whole seconds of a countdown's remaining time, never negative and without overflow.
int64_t wholeSeconds(double seconds);
/// "倒计时：1天1时1分1秒", the parts that are 0 left out.
std::string timeLimitText(double seconds);
/// "活动结束：1天1时1分" while a day, hour or minute is left, else "活动结束：59秒".
std::string activityEndText(double seconds);
/// The same reading after "倒计时：", for the privilege levels that open when their time is up.
std::string refreshCountText(double seconds);
/// "01:02:05", hours as many as there are.
std::string hoursText(double seconds);

/// A row button's title: white outlined in brown while it takes taps, plain brown when not.
os::ui::AttributedText buttonTitle(std::string_view text, const os::ui::Font& font, bool enabled);
/// Puts the button in the look of `enabled`: its background, its title and whether it takes taps.
void setRowButton(os::ui::Button& button, std::string_view text, const os::ui::Font& font, bool enabled);

/// The page's title, tip and rules: in landscape the tip at the top and the title sized to its text at
/// (30, 62); in portrait the tip in the portrait style and the rules in the rules' paragraph style.
void showHeader(KXRightViewCell& page, const KXPageHeader& header, std::string_view rules);
void showHeader(KXPorContentGiftCell& page, const KXPageHeader& header, std::string_view rules);

/// The portrait tip line at (22, 482) and the rules at (30, 57), `ruleWidth` units wide.
void placePortraitHeader(KXPorContentGiftCell& page, double ruleWidth = 320);
/// The notice icon of an empty page, then `text`.
os::ui::AttributedText noticeText(std::string_view text, double scale);

/// The cumulative-recharge claims of a page, one at a time for each tier.
class TierClaims {
public:
    static constexpr char kPath[] = "/getprop/cumulative";

    /// Claims tier `fullID` of tab `tabID`. An accepted claim shows "领取成功" and then runs `claimed`
    /// on the main queue; a refusal shows what the request layer shows; nothing else changes anything.
    void claim(KXMVPropsGiftsViewModel& client, const KXJSuperRoleModel& role, const std::string& menu,
               const std::string& tabID, const std::string& fullID, std::function<void()> claimed);
    bool isClaiming(const std::string& tabID, const std::string& fullID) const;

private:
    std::map<std::string, KXInFlight> inFlight_;
};

/// Where an item tip goes beside its tile.
enum class TipRule {
    /// 55 units right of the tile, lifted to end at the landscape page's bottom (367).
    besidePage,
    /// Kept inside the portrait screen (375 x 667), then moved up and left by `shift` units.
    inScreen,
};
/// Replaces the tips in `host` with one for `item` by the tile for three seconds; nothing without a host.
std::shared_ptr<KXFloatTipView> showTip(const os::ui::View& tile, os::ui::View* host, const Items& item,
                                        TipRule rule, double shift = 0);

/// The content view of the page that holds the view, or null.
os::ui::View* pageContentOf(const os::ui::View& view);
/// The content host's table that holds the page of the view, or null.
os::ui::View* hostTableOf(const os::ui::View& view);
/// The portrait center's window that holds the view, or null.
os::ui::View* portraitWindowOf(const os::ui::View& view);
/// The portrait gift center that is open last, under the root view controller's view or else directly
/// in the app's window; null when none is.
os::ui::View* portraitGiftCenter();

}  // namespace kx::giftpage
