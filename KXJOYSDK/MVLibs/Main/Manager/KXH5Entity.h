#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/dispatch/Clock.h"
#include "os/foundation/NotificationCenter.h"
#include "os/foundation/Value.h"
#include "os/ui/Button.h"
#include "os/web/WebView.h"

namespace kx {

class KXMVPropsGiftsViewModel;

/// The H5 shop: the page "/super-mall" of the H5 site ("h5_shop_url") over the whole game, in place of
/// the props centers' own pages. It answers the page's script messages, hands it the encrypted user
/// info and the page to open, turns its purchases into platform orders and tells it how they were paid.
///
/// Only the site's own pages are answered: a page that has navigated elsewhere, or a frame from
/// elsewhere, is told nothing and orders nothing. Main thread, unless a function says otherwise.
class KXH5Entity : public os::web::NavigationDelegate {
public:
    /// After a page that fails before it arrives, it is loaded again this often, with this pause;
    /// then the shop closes, so that the game is not left covered.
    static constexpr int kMaxReloads = 3;
    static constexpr os::dispatch::Seconds kReloadPause{2};
    static constexpr os::dispatch::Seconds kLoadTimeout{20};
    /// A script message is taken only up to this size, and only this many a second after a burst of
    /// kMessageBurst: the page's own needs are a few messages a load.
    static constexpr size_t kMaxMessageBytes = 64 << 10;
    static constexpr double kMessagesPerSecond = 10;
    static constexpr double kMessageBurst = 20;

    static KXH5Entity& sharedInstance();

    /// Shows the shop for the role, on the page of the menu number `index` ("0" for a whole center).
    /// `closeBlock` runs once, when this opening closes.
    void openSuperMallWithUserInfo(std::shared_ptr<const KXJSuperRoleModel> userInfo, std::string index,
                                   std::function<void()> closeBlock);
    void openSuperMallWithUserInfo(std::shared_ptr<const KXJSuperRoleModel> userInfo,
                                   std::function<void()> closeBlock) {
        openSuperMallWithUserInfo(std::move(userInfo), "0", std::move(closeBlock));
    }
    /// Takes the shop off the screen, when it is on it. Any thread; it happens on the main queue.
    void closeKXH5();

    void loadUrl();
    /// The user-info message's data: its JSON, encrypted with the props key and vector.
    std::string getCryptStr() const;
    /// The user info of a role as the props sites read it; "userId" only for the shop. Blank values
    /// are left out.
    static os::Json userInfoOf(const KXJSuperRoleModel& role, bool withUserId);
    /// Its JSON, encrypted with the props key and vector.
    static std::string cryptUserInfo(const KXJSuperRoleModel& role, bool withUserId);
    /// Hands the reply to the page, if the page is the site's own. Any thread.
    void callJS(const os::Json& reply);
    static std::string base64encode(std::string_view text);
    static std::optional<std::string> base64Decode(std::string_view text);
    /// Hands the game server's order to the platform core. Any thread.
    void chargeWithOrderID(const std::string& orderId, const std::string& remark, const std::string& goodId,
                           const std::string& goodName, const std::string& money);

    // What the platform core reports of a payment, forwarded to the page. Any thread.
    void paySuccessNotification();
    void payFailNotification();
    void payCancelNotification();

    /// The page address of an opening: "1" for a landscape status bar, else "2". Empty without a site.
    static std::string pageAddress();

    const std::shared_ptr<os::web::WebView>& wkWebView();
    const std::shared_ptr<os::ui::Button>& coverView() const { return coverView_; }
    const std::string& service_url() const { return service_url_; }
    const std::string& index() const { return index_; }
    bool isOpenH5() const { return isOpenH5_; }
    /// Whether the shop is on screen.
    bool isShowing() const;

    // As the web view's navigation delegate.
    os::web::Policy decidePolicyForNavigationAction(os::web::WebView&, const os::web::Request&) override;
    void didStartProvisionalNavigation(os::web::WebView& webView) override;
    void didFinishNavigation(os::web::WebView& webView) override;
    void didFailProvisionalNavigation(os::web::WebView& webView, os::net::Error error) override;

private:
    KXH5Entity() = default;

    void didReceiveScriptMessage(const os::web::ScriptMessage& message);
    /// Whether the message is within the size and the rate that the shop takes.
    bool takes(const os::web::ScriptMessage& message);
    void payAction(const os::Json& data);
    void sendPageIndex(const std::string& index);
    /// Whether the address belongs to the H5 site: its configured origin, or the one where this opening's
    /// own load ended after the site's redirects.
    bool isShopPage(const os::net::Url& address) const;
    void closeNow();
    void stopLoading();

    std::shared_ptr<os::ui::Button> coverView_;
    std::shared_ptr<os::web::WebView> wkWebView_;
    std::string service_url_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
    std::shared_ptr<const KXJSuperRoleModel> userInfo_;
    std::string index_;
    std::function<void()> closeBlock_;
    bool isOpenH5_ = false;

    /// Counts the openings, so that a reload meant for one does not reach the next.
    uint64_t opening_ = 0;
    int reloads_ = 0;
    /// Whether the view shows the site's own page: its last message came from there, and it has not
    /// headed elsewhere since. The view's address tells it only once a page has finished loading.
    bool answersPage_ = false;
    /// While this shop's loading overlay is up.
    bool loading_ = false;
    /// Where the site's redirects took this opening's load (http to https, a CDN host); empty until it ends.
    std::string landedOrigin_;
    /// Whether this load's "webDidLoad" has been answered: the user info goes once per load.
    bool welcomed_ = false;
    /// From a "pay_action" until its order request has let go of its callbacks, whatever its answer:
    /// a second tap is no second order.
    bool ordering_ = false;
    /// The messages the rate still lets in, and when it was counted.
    double messageAllowance_ = kMessageBurst;
    std::chrono::nanoseconds allowanceCounted_{0};
    bool refusingMessages_ = false;
    std::vector<os::foundation::NotificationCenter::Token> payObservers_;
};

}  // namespace kx
