#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"

#include <algorithm>
#include <cmath>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftsWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXMVPorPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"
#include "os/ui/ProgressHUD.h"
#include "os/ui/Window.h"

namespace kx::giftpage {

using namespace os::ui;
using namespace std::chrono_literals;

namespace {

struct Parts {
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0;
};

Parts partsOf(double remaining) {
    const int64_t s = wholeSeconds(remaining);
    return {s / 86400, s / 3600 % 24, s / 60 % 60, s % 60};
}

std::string part(int64_t value, const char* unit) {
    return value ? std::to_string(value) + unit : std::string();
}

}  // namespace

int64_t wholeSeconds(double seconds) {
    // Far beyond any countdown the registry runs, and inside int64_t.
    constexpr double kLongest = 1e15;
    if (!(seconds > 0)) return 0;
    return static_cast<int64_t>(std::min(seconds, kLongest));
}

std::string timeLimitText(double seconds) {
    const auto p = partsOf(seconds);
    return "倒计时：" + part(p.days, "天") + part(p.hours, "时") + part(p.minutes, "分") + part(p.seconds, "秒");
}

namespace {

std::string daysToMinutesText(std::string lead, double seconds) {
    const auto p = partsOf(seconds);
    if (p.days || p.hours || p.minutes)
        return lead + part(p.days, "天") + part(p.hours, "时") + part(p.minutes, "分");
    return lead + part(p.seconds, "秒");
}

}  // namespace

std::string activityEndText(double seconds) {
    return daysToMinutesText("活动结束：", seconds);
}

std::string refreshCountText(double seconds) {
    return daysToMinutesText("倒计时：", seconds);
}

std::string hoursText(double seconds) {
    const int64_t s = wholeSeconds(seconds);
    const auto two = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return two(s / 3600) + ":" + two(s / 60 % 60) + ":" + two(s % 60);
}

AttributedText buttonTitle(std::string_view text, const Font& font, bool enabled) {
    if (!enabled) return AttributedText(text, {.font = font, .color = kButtonBrown});
    return AttributedText(text,
                          {.font = font, .color = Color::white(), .stroke = TextStroke{kButtonBrown, -2}});
}

void setRowButton(Button& button, std::string_view text, const Font& font, bool enabled) {
    button.setBackgroundImageNamed(
        kit::bundlePath(kit::ImageFolder::gifts, enabled ? "time_btn_normal" : "time_btn_disabled"));
    button.setAttributedTitle(buttonTitle(text, font, enabled));
    button.setUserInteractionEnabled(enabled);
}

void showHeader(KXRightViewCell& page, const KXPageHeader& header, std::string_view rules) {
    page.topTipLabel()->setText(header.rule_1);
    auto& title = *page.titleLabel();
    title.setText(header.title);
    const double s = page.scale();
    const auto fits = title.sizeThatFits({1e6, 1e6});
    title.setFrame({30 * s, 62 * s, fits.width, fits.height});
    page.ruleLabel()->setText(rules);
}

void showHeader(KXPorContentGiftCell& page, const KXPageHeader& header, std::string_view rules) {
    page.setBottomTip(header.rule_1);
    page.titleLabel()->setText(header.title);
    page.ruleLabel()->setAttributedText(KXMVDataFormat::attContentText(rules));
}

void placePortraitHeader(KXPorContentGiftCell& page, double ruleWidth) {
    const double s = page.scale();
    page.bottomTipLabel()->setFrame(os::Rect{22, 482, 320, 22}.scaled(s));
    page.ruleLabel()->setFrame(os::Rect{30, 57, ruleWidth, 40}.scaled(s));
}

AttributedText noticeText(std::string_view text, double scale) {
    auto notice = AttributedText("");
    notice.append(AttributedText::attachment(kit::bundleImage(kit::ImageFolder::gifts, "voucher_reco_icon"),
                                             os::Rect{0, -20, 46, 46}.scaled(scale)));
    notice.append(AttributedText(text));
    return notice;
}

void TierClaims::claim(KXMVPropsGiftsViewModel& client, const KXJSuperRoleModel& role, const std::string& menu,
                       const std::string& tabID, const std::string& fullID, std::function<void()> claimed) {
    auto ticket = inFlight_[tabID + "|" + fullID].begin();
    if (!ticket) return;
    client.getpropWithMenuID(
        menu, fullID, tabID, role, kPath,
        [ticket, claimed = std::move(claimed)](const os::Json&) {
            os::dispatch::mainQueue().async([claimed] {
                ProgressHUD::showError(kClaimedMessage);
                if (claimed) claimed();
            });
        },
        [ticket](const auto&) {});
}

bool TierClaims::isClaiming(const std::string& tabID, const std::string& fullID) const {
    const auto found = inFlight_.find(tabID + "|" + fullID);
    return found != inFlight_.end() && found->second.busy();
}

std::shared_ptr<KXFloatTipView> showTip(const View& tile, View* host, const Items& item, TipRule rule,
                                        double shift) {
    if (!host) return nullptr;
    for (const auto& old : host->subviewsOfType<KXFloatTipView>()) old->removeFromSuperview();
    auto tip = make<KXFloatTipView>();
    tip->setModel(item);
    const bool besidePage = rule == TipRule::besidePage;
    const double s = kit::scaleOf(besidePage ? kit::Canvas::landscape : kit::Canvas::portrait);
    const os::Rect at = tile.convertTo(tile.bounds(), host);
    const os::Size size = tip->size();
    double x = at.x, y = at.y;
    if (besidePage) {
        y = std::min(y, 367 * s - size.height);
        x += 55 * s;
    } else {
        y = std::min(y, 667 * s - size.height) - shift * s;
        x = std::min(x, 375 * s - size.width) - shift * s;
    }
    tip->setFrame({x, y, size.width, size.height});
    host->addSubview(tip);
    os::dispatch::mainQueue().after(3s, [shown = std::weak_ptr(tip)] {
        if (const auto still = shown.lock()) still->removeFromSuperview();
    });
    return tip;
}

View* pageContentOf(const View& view) {
    auto* page = view.ancestorOfType<KXPropsPageCell>();
    return page ? page->contentView().get() : nullptr;
}

View* hostTableOf(const View& view) {
    auto* page = view.ancestorOfType<KXPropsPageCell>();
    return page ? page->superview() : nullptr;
}

View* portraitWindowOf(const View& view) {
    for (auto* window = view.ancestorOfType<KXGiftsWindow>(); window;
         window = window->ancestorOfType<KXGiftsWindow>())
        if (!window->isLandscape()) return window;
    return nullptr;
}

View* portraitGiftCenter() {
    auto& app = Application::shared();
    auto window = app.delegateWindow();
    if (!window) window = app.keyWindow();
    if (!window) return nullptr;
    View* found = nullptr;
    const auto lastIn = [&](const View& parent) {
        const auto centers = parent.subviewsOfType<KXMVPorPropsGiftsView>();
        if (!centers.empty()) found = centers.back().get();
    };
    lastIn(*window);
    // One in the root view wins over one directly in the window.
    if (const auto& root = window->rootViewController()) lastIn(*root->view());
    return found;
}

}  // namespace kx::giftpage
