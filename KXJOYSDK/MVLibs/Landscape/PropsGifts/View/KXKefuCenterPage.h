#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXH5Entity.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVKefuModel.h"
#include "os/dispatch/Clock.h"
#include "os/ui/ProgressBar.h"
#include "os/web/WebView.h"

namespace kx {

/// What both customer-service pages (menu 22, "客服中心") share: the site ("service_site_url") in a
/// web view with a progress bar, its notice page "/notice" once after the message badge and "/index"
/// otherwise, and its bridge "eventComplete": "webDidLoad" is answered with the encrypted user info,
/// "jumpQuestionnaire" and "jumpActivities" close the center and open another menu. Only messages
/// from the site's own page count: both the sending frame and the page on show must have the site's
/// exact origin. A load that fails before it arrives is tried again after a pause, one retry at a
/// time, while the page shows menu 22 in a window. Messages are taken within the H5 shop's bounds of
/// size and rate. The daily-gift corner claims as every page's does.
template <class Base>
class KXKefuCenterPage : public Base, public os::web::NavigationDelegate {
public:
    static constexpr char kMenu[] = "22";
    static constexpr os::dispatch::Seconds kRetryPause{2};
    static constexpr os::dispatch::Seconds kLoadTimeout{20};

    void binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) override;
    void dayGiftImageClick() override { this->claimDayGift(model_); }

    const std::shared_ptr<os::web::WebView>& wkWebView() const { return wkWebView_; }
    const std::shared_ptr<os::ui::ProgressBar>& progressView() const { return progressView_; }
    /// The page address, fixed when the page was made.
    const std::string& service_url() const { return service_url_; }
    const KXMVKefuModel& model() const { return model_; }

    // As the web view's navigation delegate.
    os::web::Policy decidePolicyForNavigationAction(os::web::WebView&, const os::web::Request&) override;
    void didFinishNavigation(os::web::WebView& webView) override;
    void didFailProvisionalNavigation(os::web::WebView& webView, os::net::Error error) override;

protected:
    using Base::Base;

    void didCreate() override;
    /// The web view's frame in points, on the page's content view.
    virtual os::Rect webFrame() const = 0;

private:
    void loadService();
    void didReceiveScriptMessage(const os::web::ScriptMessage& message);
    /// Whether the message is within the size and the rate of the H5 shop's bridge.
    bool takes(const os::web::ScriptMessage& message);
    void progressChanged(double progress);
    /// Whether the address has the site's exact origin.
    static bool isServicePage(const os::net::Url& address);
    bool showsService() const;

    std::shared_ptr<os::web::WebView> wkWebView_;
    std::shared_ptr<os::ui::ProgressBar> progressView_;
    std::string service_url_;
    /// The page on show, or where the view is heading.
    std::string shownAddress_;
    KXMVKefuModel model_;
    /// Counts the loads, so that a retry meant for one does not follow another.
    uint64_t load_ = 0;
    bool retryPending_ = false;
    /// The messages the rate still lets in, and when it was counted.
    double messageAllowance_ = KXH5Entity::kMessageBurst;
    std::chrono::nanoseconds allowanceCounted_{0};
    bool refusingMessages_ = false;
};

}  // namespace kx
