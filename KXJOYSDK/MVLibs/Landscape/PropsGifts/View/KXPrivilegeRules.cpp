#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeRules.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "common/Settings.h"
#include "os/foundation/Text.h"

namespace kx::privilege {

using namespace os::ui;

namespace {

constexpr auto kDark = Color::rgb(85, 53, 61);
constexpr auto kMoneyRed = Color::rgb(242, 66, 66);
constexpr auto kAmountRed = Color::rgb(225, 41, 87);
/// Both leads, "已经充值：" and "(累计充值", are five characters.
constexpr std::size_t kLead = 5;

std::size_t characterCount(std::string_view text) {
    return os::text::codePoints(text).size();
}

/// Where character `index` begins, or the text's end.
std::size_t byteOffset(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) {
        const auto point = os::text::firstCodePoint(text.substr(offset));
        offset += point.length ? point.length : 1;
    }
    return std::min(offset, text.size());
}

}  // namespace

bool isPrivilegeMenu(std::string_view menu) {
    return menu == "3" || menu == "4" || menu == "5";
}

bool isSponsorMenu(std::string_view menu) {
    return menu == "4";
}

std::optional<std::size_t> levelIndex(const KXMVPropsModel& model, int64_t index) {
    const auto count = model.menu_info.list.size();
    if (count == 0) return std::nullopt;
    if (index < 0) return 0;
    return std::min(static_cast<std::size_t>(index), count - 1);
}

List levelAt(const KXMVPropsModel& model, int64_t index) {
    const auto at = levelIndex(model, index);
    return at ? model.menu_info.list[*at] : List{};
}

bool vipClaimed(const List& level) {
    return level.is_open != 0 && level.is_get != 0;
}

ClaimLook vipClaimLook(const List& level) {
    if (vipClaimed(level)) return {"已领取", false};
    return {"一键领取", level.is_open != 0};
}

bool showsRecharge(std::string_view menu) {
    return menu == "3" && settings::text("openRecharge") == "1";
}

SponsorCase sponsorCase(const List& level) {
    if (level.is_open == 1) return level.is_get == 1 ? SponsorCase::a : SponsorCase::b;
    if (level.is_buy == 1) return level.is_get == 1 ? SponsorCase::c : SponsorCase::d;
    return SponsorCase::e;
}

ClaimLook sponsorClaimLook(SponsorCase c) {
    switch (c) {
        case SponsorCase::a:
        case SponsorCase::c:
            return {"已领取", false};
        case SponsorCase::b:
            return {"免费领取", true};
        case SponsorCase::d:
            return {"立即领取", true};
        case SponsorCase::e:
            break;
    }
    return {"免费领取", false};
}

std::string buyTitle(const List& level) {
    return "¥" + level.total_money + "购买";
}

bool countsDown(const List& level) {
    return level.is_open == 0 && level.is_get == 0 && level.refresh_time >= 1;
}

std::string countdownKey(const std::string& menu, const List& level) {
    return menu + "-" + level.title + level.ID;
}

std::string countText(double seconds) {
    return giftpage::refreshCountText(seconds);
}

std::string claimPath(std::string_view menu) {
    if (menu == "3") return "/getprop/privilege";
    if (menu == "4") return "/getprop/privilege4";
    if (menu == "5") return "/getprop/privilege5";
    return "";
}

TextRange characterRange(std::string_view text, std::size_t from, std::size_t characters) {
    const auto start = byteOffset(text, from);
    const auto end = start + byteOffset(text.substr(start), characters);
    return {start, end - start};
}

AttributedText moneyText(std::string_view menu, const std::string& totalMoney, const Font& font) {
    const std::string string = std::string(menu == "3" ? "已经" : "累计") + "充值：" + totalMoney + "元";
    auto text = AttributedText(string, {.font = font, .color = kDark});
    text.addStyle({.color = kMoneyRed}, characterRange(text.string(), kLead, characterCount(totalMoney) + 1));
    return text;
}

AttributedText subtitleText(const std::string& amount, const Font& font) {
    const std::string string = "(累计充值" + amount + "元领取)";
    auto text = AttributedText(string, {.font = font, .color = kDark});
    text.addStyle({.color = kAmountRed}, characterRange(text.string(), kLead, characterCount(amount)));
    return text;
}

}  // namespace kx::privilege
