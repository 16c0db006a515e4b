/*
 * Runs a web page inside a menu page and answers the messages its script sends. `didCreate` fixes
 * the address, and each bind of the menu starts a load through `loadService`. The navigation
 * callbacks keep `shownAddress_` current, and the message handler relies on it before it replies
 * or opens another menu. A failed load schedules one retry, tied to its load by the counter
 * `load_`. Messages pass a rate and size limit first, then the origin checks, and only then are
 * they parsed.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXKefuCenterPage.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVProgressView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXH5Entity.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "common/Settings.h"
#include "os/dispatch/Clock.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"
#include "os/foundation/UserDefaults.h"
#include "os/net/Url.h"
#include "os/security/Crypto.h"
#include "os/ui/Animation.h"

namespace kx {

using namespace os::ui;

namespace {

// Registered with the web view and compared again when a message arrives, so both uses must share
// this constant.
constexpr char kHandlerName[] = "eventComplete";
// Fits the page to the view's width and turns off zooming by the user. The function wrapper keeps
// `meta` out of the page's global scope.
constexpr char kViewportScript[] =
    "(() => { const meta = document.createElement('meta'); meta.name = 'viewport';"
    " meta.content = 'width=device-width, user-scalable=no'; document.head.appendChild(meta); })()";

}  // namespace

// Compares whole origins, so a host that merely begins with the site's name does not match. An
// empty site origin matches nothing; without that test, an address with an empty origin would
// equal an unset site.
template <class Base>
bool KXKefuCenterPage<Base>::isServicePage(const os::net::Url& address) {
    const auto site = os::net::Url(settings::serviceSiteUrl()).origin();
    return !site.empty() && address.origin() == site;
}

// Asked when a load fails and again when the pause is over, since the page can leave its window or
// change menu in between.
template <class Base>
bool KXKefuCenterPage<Base>::showsService() const {
    return this->window() && this->eventID() == kMenu;
}

template <class Base>
void KXKefuCenterPage<Base>::didCreate() {
    Base::didCreate();
    this->titleLabel()->setText("客服中心");
    wkWebView_ = this->contentView()->template add<os::web::WebView>();
    wkWebView_->setBackgroundColor(Color::clear());
    // The web view belongs to this page, so the delegate and the handlers below refer back to it
    // weakly.
    wkWebView_->setNavigationDelegate(weak(this));
    wkWebView_->addScriptMessageHandler(kHandlerName, weakAction(this, &KXKefuCenterPage::didReceiveScriptMessage));
    wkWebView_->setProgressHandler(weakAction(this, &KXKefuCenterPage::progressChanged));
    progressView_ = wkWebView_->template add<ProgressBar>();
    progressView_->setProgressColor(Color::accent());
    progressView_->setTrackColor(Color::clear());

    // The notice page once after the message badge, the index otherwise; fixed for this page's life.
    const auto site = settings::serviceSiteUrl();
    // Read once here, before `loadService` resets the key to "0". The page therefore keeps
    // "/notice" through its own reloads and retries, while one made later gets "/index" unless the
    // key is set again.
    const bool notice = os::textOf(os::foundation::UserDefaults::standard().get(KXMVMessageNoticeView::kMessageCenterKey)) == "1";
    // Without a configured site the address stays empty, and `loadService` then loads nothing and
    // leaves the key alone.
    if (!site.empty()) service_url_ = site + (notice ? "/notice" : "/index");
}

template <class Base>
void KXKefuCenterPage<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    if (event != kMenu) return;
    wkWebView_->setFrame(webFrame());
    // A strip 2 points high along the web view's top edge; it needs the web view's new width, so
    // that frame is set first.
    progressView_->setFrame({0, 0, wkWebView_->width(), 2});
    loadService();
    model_ = KXPropsPageCell::pageModel<KXMVKefuModel>(data, event);
    this->bindDayGift(model_);
}

template <class Base>
void KXKefuCenterPage<Base>::loadService() {
    // Makes any waiting retry stale. If load 3 failed and a bind starts load 4, the timer still
    // holds 3, finds 4 and returns.
    ++load_;
    retryPending_ = false;
    if (service_url_.empty()) return;
    wkWebView_->load({.url = service_url_,
                      .timeout = kLoadTimeout,
                      .cachePolicy = os::web::CachePolicy::reloadIgnoringCache});
    // The key is reset when the load starts, not when the page arrives.
    auto& defaults = os::foundation::UserDefaults::standard();
    defaults.set(KXMVMessageNoticeView::kMessageCenterKey, "0");
    defaults.synchronize();
}

template <class Base>
os::web::Policy KXKefuCenterPage<Base>::decidePolicyForNavigationAction(os::web::WebView&,
                                                                        const os::web::Request& request) {
    os::log("decidePolicyForNavigationAction");
    // The view tells its address only once a page has arrived: until then the page is taken to be
    // where it is heading.
    shownAddress_ = request.url;
    KXMVProgressView::show(wkWebView_);
    return os::web::Policy::allow;
}

template <class Base>
void KXKefuCenterPage<Base>::didFinishNavigation(os::web::WebView& webView) {
    // The address actually reached replaces the requested one, which may differ after a redirect.
    shownAddress_ = webView.url();
    webView.evaluateScript(kViewportScript);
    KXMVProgressView::dissmiss(wkWebView_);
}

template <class Base>
void KXKefuCenterPage<Base>::didFailProvisionalNavigation(os::web::WebView&, os::net::Error) {
    // One retry at a time, and none for a page that has gone or shows another menu by then.
    if (retryPending_ || !showsService()) return;
    retryPending_ = true;
    os::dispatch::mainQueue().after(kRetryPause, weakAction(this, [this, load = load_] {
        // A stale timer must return before touching `retryPending_`, which may by now belong to a
        // newer load.
        if (load != load_ || !retryPending_) return;
        retryPending_ = false;
        if (showsService()) loadService();
    }));
}

// An allowance that refills with time and never exceeds the burst. If 0.4 is left and the time
// since the last count adds 0.7, it becomes 1.1; the message is taken and 0.1 remains. Below 1 the
// message is refused, but the fraction is kept. A message that is too large is refused without
// using any allowance. The size limit covers text bodies only.
template <class Base>
bool KXKefuCenterPage<Base>::takes(const os::web::ScriptMessage& message) {
    const auto now = os::dispatch::now();
    const double elapsed = std::chrono::duration<double>(now - allowanceCounted_).count();
    messageAllowance_ = std::min(KXH5Entity::kMessageBurst, messageAllowance_ + elapsed * KXH5Entity::kMessagesPerSecond);
    allowanceCounted_ = now;
    const bool fits =
        !message.body.is_string() || message.body.get_ref<const std::string&>().size() <= KXH5Entity::kMaxMessageBytes;
    if (fits && messageAllowance_ >= 1) {
        messageAllowance_ -= 1;
        // Ends the stretch of refusals, so the next refused message is logged again.
        refusingMessages_ = false;
        return true;
    }
    // Once for a stretch of them, so that a flood does not flood the log.
    if (!std::exchange(refusingMessages_, true)) os::log("kxsdk: 客服中心页面的消息过多或过大，已忽略");
    return false;
}

template <class Base>
void KXKefuCenterPage<Base>::didReceiveScriptMessage(const os::web::ScriptMessage& message) {
    // Done before the checks, so even a message that is refused takes the progress indicator away.
    KXMVProgressView::dissmiss(wkWebView_);
    // The name is tested first, so messages under another name use up no allowance.
    if (message.name != kHandlerName || !takes(message)) return;
    // The page's own page and frame only: another site learns nothing and sends the player nowhere.
    if (!isServicePage(message.source) || !isServicePage(os::net::Url(shownAddress_)))
        return os::log("kxsdk: 客服中心不应答其他站点的页面");
    const auto body = KXMVDataFormat::dictionaryWithJsonString(message.body);
    const auto action = os::textOf(body, "action");
    // What the page sends may hold the player's data; its action does not.
    if (!kit::isLandscape(this->canvas()))
        os::log("eventComplete  function=" + message.name + "   action=" + action);

    if (action == "webDidLoad") {
        const auto reply = os::jsonText(
            {{"action", "getSuperUserInfo"}, {"data", KXH5Entity::cryptUserInfo(this->userInfo(), false)}},
            os::JsonLayout::indented);
        // Base64 only, so that nothing of the role's texts can change the script.
        auto script = "CallbackFromIOS('" + os::security::base64Encode(reply) + "')";
        // Runs later on the main queue, when the view may already be heading elsewhere. The
        // address is therefore checked again right before the user info is handed over.
        os::dispatch::mainQueue().async(weakAction(this, [this, script = std::move(script)] {
            if (isServicePage(os::net::Url(shownAddress_))) wkWebView_->evaluateScript(script);
        }));
    } else if (action == "jumpQuestionnaire") {
        // The center is closed before the other menu is opened; the branch below keeps the same
        // order.
        this->sendEvent(KXSubviewEventType::close, "close");
        KXPropsSDK::sharedInstance().openMenuid(21);
    } else if (action == "jumpActivities") {
        const auto menu = os::text::integerValue(os::textOf(body, "data"));
        this->sendEvent(KXSubviewEventType::close, "close");
        KXPropsSDK::sharedInstance().openMenuid(menu);
    }
}

template <class Base>
void KXKefuCenterPage<Base>::progressChanged(double progress) {
    progressView_->setAlpha(1);
    // Animates only forwards. From 0.1 to 0.5 the bar glides, while a new load dropping from 0.8
    // to 0.1 jumps back.
    progressView_->setProgress(progress, progress > progressView_->progress());
    if (progressView_->progress() < 1) return;
    // At full progress the bar fades for a second and is then emptied. A report during the fade
    // sets alpha back to 1, which the completion sees and leaves the bar alone.
    animate(
        1, [this] { progressView_->setAlpha(0); },
        weakAction(this, [this] {
            // A load that started meanwhile shows its own progress.
            if (progressView_->alpha() == 0) progressView_->setProgress(0);
        }));
}

template class KXKefuCenterPage<KXRightViewCell>;
template class KXKefuCenterPage<KXPorContentGiftCell>;

}  // namespace kx
