/*
 * Shows the web shop over the game and answers its page. Opening puts a dimming cover and a reused
 * web view into the window and loads the shop's address. The page's messages pass a rate and size
 * check and then an origin check before their action runs, and replies go back as script through
 * callJS() on the main queue. A payment request becomes an order through the view model and is
 * then handed to KXPropsSDK; payment notifications are passed on to the page. The number in
 * opening_ ties a delayed reload to the opening that asked for it.
 */
#include "KXJOYSDK/MVLibs/Main/Manager/KXH5Entity.h"

#include <algorithm>
#include <utility>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVNetworkManager.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVProgressView.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsRequest.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "common/Settings.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/security/Crypto.h"
#include "os/ui/Application.h"
#include "os/ui/BlurView.h"
#include "os/ui/Screen.h"
#include "os/ui/ViewController.h"

namespace kx {
namespace {

using os::Json;
using os::textOf;
using os::foundation::NotificationCenter;

constexpr char kSdkVersion[] = "2.4.3";
constexpr char kHandlerName[] = "eventComplete";

// Fits the page's width to the device and turns zooming by the user off. didFinishNavigation()
// runs it, since it needs the document's head.
constexpr char kViewportScript[] =
    "(() => { const meta = document.createElement('meta'); meta.name = 'viewport';"
    " meta.content = 'width=device-width, user-scalable=no'; document.head.appendChild(meta); })()";

// Tells observers of the shop's state: "1" when it opens, "0" when it closes.
void postIsOpen(const char* value) {
    NotificationCenter::defaultCenter().post(KXPROPSOPENPROPSNotification, {{"isopen", value}});
}

// The empty deleter keeps this pointer from deleting the object that sharedInstance() owns.
std::shared_ptr<KXH5Entity>& holder() {
    // The web view holds its delegate weakly, so the shop lives in a shared pointer that is never let go.
    static auto& entity = *new std::shared_ptr<KXH5Entity>(&KXH5Entity::sharedInstance(), [](auto*) {});
    return entity;
}

}  // namespace

// Never destroyed, which is why the observers, handlers and queued blocks here can capture a plain
// `this`.
KXH5Entity& KXH5Entity::sharedInstance() {
    static auto& entity = *new KXH5Entity;
    return entity;
}

std::string KXH5Entity::pageAddress() {
    const auto site = settings::h5ShopUrl();
    if (site.empty()) return {};
    // "1" stands for landscape and "2" for portrait, as found at the time of opening.
    return site + "/super-mall?ostype=" + (os::ui::Application::shared().isLandscape() ? "1" : "2");
}

// A page belongs to the shop if it has the origin of the configured address or the one that the
// shop's own load ended on after redirects.
bool KXH5Entity::isShopPage(const os::net::Url& address) const {
    const auto site = os::net::Url(settings::h5ShopUrl()).origin();
    // Without this, an address without an origin would equal an unset shop address.
    if (site.empty()) return false;
    const auto origin = address.origin();
    return origin == site || (!landedOrigin_.empty() && origin == landedOrigin_);
}

const std::shared_ptr<os::web::WebView>& KXH5Entity::wkWebView() {
    // Made on first use and kept across openings, so the delegate and the message handler are set
    // just once.
    if (!wkWebView_) {
        wkWebView_ = os::ui::make<os::web::WebView>(os::ui::Screen::main().bounds());
        // The page may let the dimmed game show through.
        wkWebView_->setBackgroundColor(os::ui::Color::clear());
        wkWebView_->setNavigationDelegate(holder());
        wkWebView_->addScriptMessageHandler(kHandlerName, [this](const os::web::ScriptMessage& message) {
            didReceiveScriptMessage(message);
        });
    }
    return wkWebView_;
}

bool KXH5Entity::isShowing() const {
    // The cover stands for both views, as they are added and removed together.
    return coverView_ && coverView_->superview();
}

// Opening and closing

void KXH5Entity::openSuperMallWithUserInfo(std::shared_ptr<const KXJSuperRoleModel> userInfo,
                                           std::string index, std::function<void()> closeBlock) {
    // One shop at a time: a second opening takes the place of the first.
    closeNow();
    auto address = pageAddress();
    if (address.empty()) {
        os::log("kxsdk: H5商城地址未配置");
        // The block runs although nothing was shown, so a caller waiting for the shop to end is
        // not left waiting. No "isopen" is posted in this case.
        if (closeBlock) closeBlock();
        return;
    }
    // Outdates a reload that still waits from an earlier opening, since its copy of the number no
    // longer matches.
    ++opening_;
    reloads_ = 0;
    landedOrigin_.clear();
    // Stays true until the page's first "webDidLoad", which then gets the index given here.
    isOpenH5_ = true;
    userInfo_ = std::move(userInfo);
    index_ = std::move(index);
    // The previous opening's block has already run in closeNow() above, so none is lost by this
    // assignment.
    closeBlock_ = std::move(closeBlock);
    postIsOpen("1");

    // The observers stay after closing. Adding them again at the next opening would report each
    // payment to the page twice.
    if (payObservers_.empty()) {
        auto& center = NotificationCenter::defaultCenter();
        payObservers_.push_back(center.addObserver(KXPROPSPAYSUCCESSNotification,
                                                   [this](const auto&) { paySuccessNotification(); }));
        payObservers_.push_back(
            center.addObserver(KXPROPSPAYFAILNotification, [this](const auto&) { payFailNotification(); }));
        payObservers_.push_back(center.addObserver(KXPROPSPAYCANCELNotification,
                                                   [this](const auto&) { payCancelNotification(); }));
    }
    service_url_ = std::move(address);

    const auto window = os::ui::Application::shared().delegateWindow();
    coverView_ = os::ui::make<os::ui::Button>(window->bounds());
    coverView_->setBackgroundColor(os::ui::Color::black(0.5));
    coverView_->add<os::ui::BlurView>(coverView_->bounds(), os::ui::BlurStyle::Dark)->setAlpha(0.4);

    const auto& web = wkWebView();
    // The view may stem from an earlier opening, when the screen had other bounds.
    web->setFrame(os::ui::Screen::main().bounds());
    const auto& root = window->rootViewController();
    os::ui::View& host = root ? *root->view() : *window;
    host.addSubview(coverView_);
    host.addSubview(web);
    host.bringSubviewToFront(web);
    loadUrl();
}

// Puts the closing off to a later turn of the main queue, so that a script handler asking for it
// can return before its web view is taken down. closeNow() works at once and belongs on the main
// thread.
void KXH5Entity::closeKXH5() {
    os::dispatch::mainQueue().async([this] { closeNow(); });
}

void KXH5Entity::closeNow() {
    // Makes a second close do nothing, so "0" is posted once per opening.
    if (!isShowing()) return;
    // Closing counts as well, so a reload that is still waiting finds another number and gives up.
    ++opening_;
    postIsOpen("0");
    stopLoading();
    coverView_->removeFromSuperview();
    wkWebView_->removeFromSuperview();
    // The member is emptied before the block runs, and the views are already gone. The block may
    // therefore open the shop again, and the new closeBlock_ is neither run nor lost.
    if (auto block = std::exchange(closeBlock_, {})) block();
}

// Loading

void KXH5Entity::loadUrl() {
    KXMVProgressView::show();
    // Also says that the progress view is up; whoever clears the flag takes that view down.
    loading_ = true;
    wkWebView()->load({.url = service_url_,
                       .timeout = kLoadTimeout,
                       .cachePolicy = os::web::CachePolicy::reloadIgnoringCache});
}

void KXH5Entity::stopLoading() {
    // Does nothing unless a load is under way. A set flag also means that the web view exists, as
    // loadUrl() creates it.
    if (!std::exchange(loading_, false)) return;
    wkWebView_->stopLoading();
    KXMVProgressView::dissmiss();
}

os::web::Policy KXH5Entity::decidePolicyForNavigationAction(os::web::WebView&,
                                                            const os::web::Request& request) {
    os::log("decidePolicyForNavigationAction");
    // From here on the view may show another site's page, which is told nothing.
    if (!isShopPage(os::net::Url(request.url))) answersPage_ = false;
    // The navigation goes ahead either way. Replies start again only once a message from a shop
    // page arrives.
    return os::web::Policy::allow;
}

void KXH5Entity::didStartProvisionalNavigation(os::web::WebView&) {
    // Each new page may greet once more; didReceiveScriptMessage() ignores further greetings from
    // the same page.
    welcomed_ = false;
}

void KXH5Entity::didFinishNavigation(os::web::WebView& webView) {
    // Only the shop's own load, not a later navigation of its page, may name the origin it ended on.
    if (loading_ && landedOrigin_.empty()) landedOrigin_ = os::net::Url(webView.url()).origin();
    // Must follow the line that sets landedOrigin_: on the shop's first load a redirect to another
    // origin then still counts as the shop.
    if (!isShopPage(os::net::Url(webView.url()))) answersPage_ = false;
    webView.evaluateScript(kViewportScript);
    reloads_ = 0;
    if (std::exchange(loading_, false)) KXMVProgressView::dissmiss();
}

void KXH5Entity::didFailProvisionalNavigation(os::web::WebView&, os::net::Error error) {
    // Only the shop's own load is retried. Once it has finished, a failed navigation leaves the
    // page as it is.
    if (!loading_ || !isShowing()) return;
    // If kMaxReloads were 2, the first and second failures would each lead to a reload, and the
    // third would close the shop.
    if (reloads_ < kMaxReloads) {
        ++reloads_;
        os::dispatch::mainQueue().after(kReloadPause, [this, opening = opening_] {
            // The shop may have been closed, or closed and opened again, during the pause. The
            // number tells a new opening from the one that failed.
            if (opening == opening_ && isShowing()) loadUrl();
        });
        return;
    }
    // The shop has no close control of its own: without its page the player would be stuck.
    os::log("kxsdk: H5商城加载失败");
    // Some codes have no text for the player; the shop then closes without a message.
    if (const auto text = RequestLayer::showErrorInfoWithStatusCode(static_cast<int>(error)))
        KXPropsRequest::showMessage(*text);
    closeNow();
}

// The page's messages

bool KXH5Entity::takes(const os::web::ScriptMessage& message) {
    const auto now = os::dispatch::now();
    const double elapsed = std::chrono::duration<double>(now - allowanceCounted_).count();
    // The allowance refills with time up to kMessageBurst, and each accepted message costs 1. If
    // the rate were 10 per second, an allowance of 0.4 would reach 1.4 after 0.1 seconds, and one
    // message would bring it back to 0.4.
    messageAllowance_ = std::min(kMessageBurst, messageAllowance_ + elapsed * kMessagesPerSecond);
    allowanceCounted_ = now;
    // Only a string body is measured, in bytes; get_ref would throw for another type.
    const bool fits = !message.body.is_string() || message.body.get_ref<const std::string&>().size() <= kMaxMessageBytes;
    if (fits && messageAllowance_ >= 1) {
        messageAllowance_ -= 1;
        refusingMessages_ = false;
        return true;
    }
    // Once for a stretch of them, so that a flood does not flood the log.
    if (!std::exchange(refusingMessages_, true)) os::log("kxsdk: H5商城页面的消息过多或过大，已忽略");
    return false;
}

void KXH5Entity::didReceiveScriptMessage(const os::web::ScriptMessage& message) {
    // Comes before the parsing, so that refused messages cost no JSON work.
    if (!takes(message)) return;
    const auto body = KXMVDataFormat::dictionaryWithJsonString(message.body);
    if (!body.is_object()) return;
    const auto action = textOf(body, "action");
    // What the page sends may hold the player's data; its action does not.
    os::log("eventComplete  function=" + message.name + "   action=" + action);
    if (!isShopPage(message.source)) return os::log("kxsdk: H5商城不应答其他站点的页面");
    // Set before an action runs, because callJS() drops replies while this is false.
    answersPage_ = true;

    if (action == "webDidLoad") {
        if (std::exchange(welcomed_, true)) return;
        // The first greeting after an opening gets the index that the game asked for. Later ones,
        // such as after a reload by the page, get back the index that the page sent as "data".
        const auto index = isOpenH5_ ? index_ : textOf(body, "data");
        callJS({{"action", "getSuperUserInfo"},
                {"data", getCryptStr()},
                {"gameId", KXMVDataFormat::KXMVGetGameID()},
                {"index", index}});
        // Queued on the main queue behind the user info, so the page gets the info first.
        // isOpenH5_ may be cleared only after the index was chosen.
        sendPageIndex(index);
        isOpenH5_ = false;
    } else if (action == "back_action") {
        closeKXH5();
    } else if (action == "pay_action") {
        payAction(os::field(body, "data"));
    }
}

void KXH5Entity::sendPageIndex(const std::string& index) {
    // Encoded here, and once more with the whole reply in callJS(), so the page decodes twice to
    // reach the "type".
    const auto params = base64encode(os::jsonText({{"type", "1"}}, os::JsonLayout::indented));
    callJS({{"action", "goto_index"}, {"data", index}, {"params", params}});
}

void KXH5Entity::payAction(const Json& data) {
    const auto params = KXMVDataFormat::dictionaryWithJsonString(data);
    if (!params.is_object() || !userInfo_) return;
    // One order at a time: a second tap while the request runs is dropped, not queued.
    if (ordering_) return os::log("kxsdk: H5商城的上一个订单尚未完成");
    ordering_ = true;
    // Held by both callbacks: the request lets go of them once it is over, refused or not.
    const auto underWay = std::shared_ptr<void>(nullptr, [](void*) {
        // A shared_ptr made with a deleter runs it even for a null pointer, when the last copy
        // goes. The answer may come on the loader's callback queue, so the flag is cleared on the
        // main queue.
        os::dispatch::mainQueue().async([] { sharedInstance().ordering_ = false; });
    });
    // Kept in a member because a pending request does not keep its view model alive.
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    viewModel_->commonChargeWithMenuID(
        textOf(params, "menuId"), textOf(params, "goodId"), textOf(params, "remark"), *userInfo_,
        [this, underWay, goodId = textOf(params, "goodId"), goodName = textOf(params, "goodName"),
         money = textOf(params, "money")](const Json& order) {
            // The order ID and the remark come from the server's answer, while the good and the
            // money are those that the page sent.
            chargeWithOrderID(drn_safeStringForKeyPath(order, "order_id"),
                              drn_safeStringForKeyPath(order, "remark"), goodId, goodName, money);
        },
        [underWay](const auto&) {});
}

void KXH5Entity::chargeWithOrderID(const std::string& orderId, const std::string& remark,
                                   const std::string& goodId, const std::string& goodName,
                                   const std::string& money) {
    // The platform core's order path is main-thread state.
    os::dispatch::onMain([orderId, remark, goodId, goodName, money] {
        KXPropsSDK::sharedInstance().chargeWithOrderID(orderId, remark, goodId, goodName, money);
    });
}

// Replies

std::string KXH5Entity::getCryptStr() const {
    // Without a player a default role is used; its blank fields are left out, which leaves the
    // game, app and device entries.
    return cryptUserInfo(userInfo_ ? *userInfo_ : KXJSuperRoleModel(), true);
}

Json KXH5Entity::userInfoOf(const KXJSuperRoleModel& role, bool withUserId) {
    Json info = Json::object();
    const auto put = [&](const char* key, const std::string& value) {
        // Blank values are left out, so the reader finds a missing key rather than an empty
        // string.
        if (!os::isBlank(value)) info[key] = value;
    };
    put("gameId", KXMVDataFormat::KXMVGetGameID());
    if (withUserId) put("userId", role.super_user_id);
    put("platformId", role.platform_id);
    put("serviceId", role.service_id);
    put("serviceName", role.service_name);
    // The two role ids are easily mixed up: superrole_id goes out as "roleIdPublish", role_id as
    // "roleId".
    put("roleIdPublish", role.superrole_id);
    put("roleId", role.role_id);
    put("roleName", role.role_name);
    put("packageName", os::foundation::Bundle::main().identifier());
    put("devicesInfo", KXPropsSDK::sharedInstance().devicesInfo());
    put("sdkVersion", kSdkVersion);
    put("deviceName", KXMVDataFormat::getCurrentDeviceModel());
    put("osType", "2");
    put("systemVersion", KXMVDataFormat::getDeviceSystemVersion());
    return info;
}

std::string KXH5Entity::cryptUserInfo(const KXJSuperRoleModel& role, bool withUserId) {
    return KXMVNetworkManager::doEncryptStr(os::jsonText(userInfoOf(role, withUserId), os::JsonLayout::indented));
}

void KXH5Entity::callJS(const Json& reply) {
    // Base64 text has no quotes, backslashes or line ends of the reply's own, so any reply fits
    // into the quoted script argument.
    auto script = "CallbackFromIOS('" + base64encode(os::jsonText(reply, os::JsonLayout::indented)) + "')";
    os::dispatch::mainQueue().async([this, script = std::move(script)] {
        // The user info is for the shop's own page, whatever page the view shows now.
        if (wkWebView_ && answersPage_) wkWebView_->evaluateScript(script);
    });
}

std::string KXH5Entity::base64encode(std::string_view text) {
    return os::security::base64Encode(text);
}

std::optional<std::string> KXH5Entity::base64Decode(std::string_view text) {
    return os::security::base64Decode(text);
}

void KXH5Entity::paySuccessNotification() {
    callJS({{"action", "pay_success"}});
}

void KXH5Entity::payFailNotification() {
    callJS({{"action", "pay_fail"}});
}

void KXH5Entity::payCancelNotification() {
    // A cancelled payment is reported as "pay_fail" too, so the page cannot tell it from a failed
    // one.
    callJS({{"action", "pay_fail"}});
}

}  // namespace kx
