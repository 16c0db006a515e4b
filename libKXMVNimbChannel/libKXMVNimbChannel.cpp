/*
 * Passes the platform's calls on to the channel SDK and turns the SDK's notifications back into
 * delegate callbacks. Launch registers the observers and then starts the SDK; the init
 * notification sets initSign_, and a login waits on that value. Role reports and orders run on the
 * main queue, and an order takes its level from the last role report. Start, login, logout and
 * payment results are judged by the code in their userInfo. The delegate is held weakly, so a
 * result without a living listener is dropped.
 */
#include "libKXMVNimbChannel/libKXMVNimbChannel.h"

#include <charconv>
#include <optional>

#include "TaVexSdk/TaVexSDK.h"
#include "common/Settings.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"

namespace kx {
namespace {

using Delegate = KXMVNimbChannelDelegate;

constexpr char kChannelPlist[] = "TaVexPLIST.plist";
constexpr os::dispatch::Seconds kLoginPollInterval{1};

// initSign() hands these numbers out. The member starts at 0 as well, so a login asked for before
// the launch waits just as it does for a running start.
constexpr int32_t kStartPending = 0;
constexpr int32_t kStarted = 1;
constexpr int32_t kStartFailed = -1;

tavex::TaVexSDK& channel() {
    return tavex::TaVexSDK::defaultInstance();
}

void logLine(const std::string& text) {
    os::log("tarovin_new - " + text);
}

// A channel may leave the code out on success, so a missing one reads as 0. One that is there but is
// no integer is no success: a garbled code must not pass for one.
std::optional<int> resultCode(const os::Json& userInfo) {
    const auto& value = os::field(userInfo, tavex::kTaVexSDKKeyError);
    if (value.is_null()) return tavex::kSuccess;
    if (!value.is_number() && !value.is_string()) return std::nullopt;

    const auto text = os::textOf(value);
    const char* const end = text.data() + text.size();
    int code = 0;
    const auto parsed = std::from_chars(text.data(), end, code);
    // An empty text has no digits, 99999999999 does not fit an int and "12x" stops at the x: each
    // gives an empty result, which equals none of the codes that the handlers compare it with.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return code;
}

bool succeeded(const os::Json& userInfo) {
    return resultCode(userInfo) == tavex::kSuccess;
}

os::Json successStatus() {
    return {{"status", "success"}};
}

std::string getCurrentTimes() {
    return std::to_string(os::dispatch::unixTime());
}

/// What a role report and a payment both tell the channel about the role.
template <class Record>
tavex::TaVexSDKGameRoleInfo channelRole(const Record& record, const std::string& level) {
    // An order record has no level, so the level comes in as an argument. The fields not named
    // here, such as fightPower and creatTime, keep their defaults unless the role report fills
    // them in.
    return {.gameRoleID = record.roleId,
            .serverId = record.serviceId,
            .serverName = record.serviceName,
            .gameRoleName = record.roleName,
            .gameUserLevel = level,
            .vipLevel = level,
            .partyName = "ios",
            .gameUserBalance = "0"};
}

}  // namespace

libKXMVNimbChannel& libKXMVNimbChannel::sharedInstance() {
    // Allocated and never destroyed, so the observers and queued blocks that capture this still
    // point at a living object while the program's statics are torn down.
    static auto& instance = *new libKXMVNimbChannel;
    return instance;
}

std::string libKXMVNimbChannel::loginUrl() const {
    return settings::sdkServerUrl() + "/login/index";
}

std::string libKXMVNimbChannel::orderUrl() const {
    return settings::sdkServerUrl() + "/order/index";
}

std::vector<std::string> libKXMVNimbChannel::platformApplicationDelegateFunctions() const {
    return {"applicationWillResignActive",
            "applicationDidEnterBackground",
            "applicationWillEnterForeground",
            "applicationDidBecomeActive",
            "applicationWillTerminate",
            "didRegisterForRemoteNotificationsWithDeviceToken",
            "didFailToRegisterForRemoteNotificationsWithError",
            "supportedInterfaceOrientationsForWindow",
            "handleOpenURL",
            "openURLSourceApplicationAnnotation",
            "openURLOptions",
            "continueUserActivityRestorationHandler"};
}

void libKXMVNimbChannel::kxmvChannel_setStartLoginListener(std::weak_ptr<Delegate> delegate) {
    setDelegate(std::move(delegate));
}

bool libKXMVNimbChannel::didFinishLaunchingWithOptions(Application& application,
                                                       const os::Json& launchOptions) {
    const auto observe = [this](const char* name, void (libKXMVNimbChannel::*handler)(const os::Json&)) {
        return os::foundation::NotificationCenter::defaultCenter().addObserver(
            name, [this, handler](const auto& notification) { (this->*handler)(notification.userInfo); });
    };
    launch_.with([&](Launch& launch) {
        launch.application = &application;
        launch.launchOptions = launchOptions;
        // A repeated launch renews the application and the options but leaves the five observers
        // as they are; an empty list marks the first launch.
        if (!launch.observers.empty()) return;
        launch.observers = {
            observe(tavex::kTaVexSDKNotiInitDidFinished, &libKXMVNimbChannel::ptVexInitResult),
            observe(tavex::kTaVexSDKNotiLogin, &libKXMVNimbChannel::ptVexLoginResult),
            observe(tavex::kTaVexSDKNotiRealAuth, &libKXMVNimbChannel::ptVexRealAuthResult),
            observe(tavex::kTaVexSDKNotiLogout, &libKXMVNimbChannel::ptVexLogoutResult),
            observe(tavex::kTaVexSDKNotiRecharge, &libKXMVNimbChannel::ptVexRechargeResult),
        };
    });
    // Comes after the observers are in place. A start result posted during this call would
    // otherwise find no handler, and initSign_ would stay pending.
    initSDKWithApplication(application, launchOptions);
    return true;
}

void libKXMVNimbChannel::initSDKWithApplication(Application& application, const os::Json& launchOptions) {
    logLine("initSDK");
    // Reset before the SDK is called, as the result may arrive during that call. In the other
    // order a kStarted could be overwritten, and logins would wait on without end.
    initSign_ = kStartPending;
    const auto gameid = os::textOf(*os::foundation::Bundle::main().propertyList(kChannelPlist), "gameid");
    logLine("initSDK gameid " + gameid);
    channel().initWithConfig({.gameid = gameid}, application, launchOptions);
}

void libKXMVNimbChannel::kxmvChannel_nimbLoginStart() {
    logLine("kxmvChannel_nimbLoginStart");
    switch (initSign_) {
        case kStarted:
            return os::dispatch::hopToMain([] { channel().login(); });
        case kStartFailed: {
            // The application is set by now: kStartFailed comes only from the init observer, and
            // launch stores the pointer before it registers that one.
            const auto launch = launch_.get();
            return initSDKWithApplication(*launch.application, launch.launchOptions);
        }
        // Each retry reads initSign_ afresh. If the start succeeds after 2.5 seconds, the retries
        // at about 1 and 2 seconds wait again and the one at 3 logs in. If it fails, the retry
        // starts the SDK again and the wait ends without a login.
        default:
            // Each call waits on its own, so a call made just after the start does not wait for an older one.
            os::dispatch::mainQueue().after(kLoginPollInterval, [this] { kxmvChannel_nimbLoginStart(); });
    }
}

void libKXMVNimbChannel::kxmvChannel_superRoleUpdate(KXMVChannelRoleInfo role) {
    logLine("kxmvChannel_superRoleUpdate");
    // Has to come before the capture below, which moves role away. An order's block also finds the
    // new level even if this report's own block has not run yet.
    roleLevel_.set(role.roleLevel);
    os::dispatch::hopToMain([this, role = std::move(role)] {
        // Decides two things: the flag given to the SDK and creatTime, which is the current time
        // for "createrole" and "0" for another or a missing type.
        const bool isCreate = os::textOf(role.params, "role_type") == "createrole";
        auto roleInfo = channelRole(role, role.roleLevel);
        roleInfo.fightPower = role.powerValue;
        roleInfo.creatTime = isCreate ? getCurrentTimes() : "0";
        channel().updateRoleInfoWith(roleInfo, isCreate);
        // Sent once the report is handed over; no notification from the SDK is waited for.
        notify(&Delegate::kxmvChannel_getUpdateRoleCallBack, successStatus());
    });
}

void libKXMVNimbChannel::kxmvChannel_superOrder(KXMVChannelOrderInfo order) {
    logLine("kxmvChannel_superOrder");
    os::dispatch::hopToMain([this, order = std::move(order)] {
        // The level is read when this block runs, not when the order was made, and is empty before
        // the first role report. A payMoney of "6.50" becomes the amount 6.5.
        channel().payOrderInfo({.goodsID = order.goodID,
                                .productName = order.goodName,
                                .cpOrderID = order.gameOrderSn,
                                .amount = static_cast<float>(os::text::doubleValue(order.payMoney)),
                                .count = 1},
                               channelRole(order, roleLevel()));
    });
}

void libKXMVNimbChannel::kxmvChannel_logout() {
    logLine("kxmvChannel_logout");
    // The listener is not told here but in ptVexLogoutResult, the same path that a logout begun by
    // the SDK takes.
    channel().logout();
}

void libKXMVNimbChannel::ptVexInitResult(const os::Json& userInfo) {
    const bool started = succeeded(userInfo);
    logLine(started ? "SDK 初始化成功" : "SDK 初始化失败");
    // Releases the logins that poll in kxmvChannel_nimbLoginStart, each at its next retry.
    initSign_ = started ? kStarted : kStartFailed;
}

void libKXMVNimbChannel::ptVexLoginResult(const os::Json& userInfo) {
    // A login that did not succeed ends here, as the delegate has no callback for it.
    if (!succeeded(userInfo)) return;
    const os::Json login = {{"token", os::textOf(userInfo, "user_token")},
                            {"uid", os::textOf(userInfo, "uid")},
                            {"channel_code", os::textOf(userInfo, "user_logintime")}};
    // The delegate is promised the main queue for logins, while logout and payment results are
    // passed on directly, on the thread that brought them. The texts are captured by value because
    // the block may outlive userInfo.
    os::dispatch::hopToMain(
        [this, login] { notify(&Delegate::kxmvChannel_NimbGetChannelLoginCallBack, login); });
}

void libKXMVNimbChannel::ptVexLogoutResult(const os::Json& userInfo) {
    if (!succeeded(userInfo)) return logLine("注销失败");
    logLine("注销登录成功");
    notify(&Delegate::kxmvChannel_logOutCallBack, "success");
}

void libKXMVNimbChannel::ptVexRechargeResult(const os::Json& userInfo) {
    auto result = successStatus();
    // A result can arrive after the next order was placed, so it has to say which order it is for.
    if (const auto orderId = os::textOf(userInfo, "cpOrderId"); !os::isBlank(orderId)) {
        result["order_id"] = orderId;
    }

    const auto code = resultCode(userInfo);
    // A code that is unreadable or none of these three matches no branch, so the listener hears
    // nothing rather than a guessed outcome.
    if (code == tavex::kSuccess) {
        logLine("支付成功");
        notify(&Delegate::kxmvChannel_getPaySuccessCallBack, result);
    } else if (code == tavex::kPayCancelled) {
        logLine("SDK 支付取消");
        notify(&Delegate::kxmvChannel_getPayCancelCallBack, result);
    } else if (code == tavex::kPayFailed) {
        logLine("支付失败");
        notify(&Delegate::kxmvChannel_getPayFailCallBack, result);
    }
}

void libKXMVNimbChannel::applicationWillResignActive(Application& application) {
    channel().applicationWillResignActive(application);
}

void libKXMVNimbChannel::applicationDidEnterBackground(Application& application) {
    channel().applicationDidEnterBackground(application);
}

void libKXMVNimbChannel::applicationWillEnterForeground(Application& application) {
    channel().applicationWillEnterForeground(application);
}

void libKXMVNimbChannel::applicationDidBecomeActive(Application& application) {
    channel().applicationDidBecomeActive(application);
}

void libKXMVNimbChannel::applicationWillTerminate(Application& application) {
    channel().applicationWillTerminate(application);
}

void libKXMVNimbChannel::didRegisterForRemoteNotificationsWithDeviceToken(Application& application,
                                                                          const std::string& token) {
    channel().didRegisterForRemoteNotificationsWithDeviceToken(application, token);
}

void libKXMVNimbChannel::didFailToRegisterForRemoteNotificationsWithError(Application& application,
                                                                          const std::string& error) {
    channel().didFailToRegisterForRemoteNotificationsWithError(application, error);
}

unsigned libKXMVNimbChannel::supportedInterfaceOrientationsForWindow(Application& application,
                                                                     os::ui::Window* window) {
    // The one forward whose answer is the SDK's own.
    return channel().supportedInterfaceOrientationsForWindow(application, window);
}

bool libKXMVNimbChannel::handleOpenURL(Application& application, const std::string& url) {
    channel().openURL(url, application);
    return true;
}

bool libKXMVNimbChannel::openURL(Application& application, const std::string& url, const os::Json& options) {
    channel().openURL(url, application, options);
    return true;
}

bool libKXMVNimbChannel::openURL(Application& application, const std::string& url,
                                 const std::string& sourceApplication, const os::Json& annotation) {
    // The SDK takes sourceApplication before application, the other way round from this method.
    channel().openURL(url, sourceApplication, application, annotation);
    return true;
}

bool libKXMVNimbChannel::continueUserActivity(
    Application& application, const os::Json& userActivity,
    const os::runtime::app::RestorationHandler& restorationHandler) {
    // The handler goes along, so calling it is left to the SDK.
    channel().continueUserActivity(application, userActivity, restorationHandler);
    return true;
}

}  // namespace kx
