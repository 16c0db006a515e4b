/*
 * Runs the player's session for the props entry: a role report stores the role, opens the push
 * socket and loads the menus, and a logout takes this down again. Push messages, notifications
 * from the H5 page and crashes arrive as events, and end in the pop-up queue, an alert, an order
 * for the delegate or a crash report. Orders, socket commands and crash reports read the stored
 * role when they run and do nothing without one. The role is replaced on the caller's thread,
 * while the login state, the observers and the queue are handled on the main queue. The first role
 * report registers the observers, so pushes and H5 orders are handled only after it.
 */
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"

#include <algorithm>
#include <mutex>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXH5Entity.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "KXJOYSDK/MVLibs/Main/Push/KXMVSocketMachine.h"
#include "KXJOYSDK/MVLibs/Main/Push/KXMVWebSocketUtility.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "common/Settings.h"
#include "os/dispatch/CrashGuard.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Log.h"
#include "os/ui/AlertController.h"
#include "os/ui/Application.h"

namespace kx {
namespace {

using os::Json;
using os::textOf;
using os::dispatch::onMain;
using os::foundation::NotificationCenter;

KXMVTool& tool() {
    return KXMVTool::sharedInstance();
}

KXMVWebSocketUtility& socket() {
    return KXMVWebSocketUtility::instance();
}

// Pushed values are compared as texts: 1 and "1" are alike.
std::string dataText(const Json& message, std::string_view key) {
    return textOf(os::field(message, "data"), key);
}

}  // namespace

KXPropsSDK& KXPropsSDK::sharedInstance() {
    // Never destroyed, so the callbacks that capture `this` cannot outlive it.
    static auto& entry = *new KXPropsSDK;
    return entry;
}

// Start-up and the login

void KXPropsSDK::props_initDatasWithDevicesInfo(std::string devicesInfo, std::string platformId) {
    // Both texts are in place when the call returns; only the queue and the timer flag wait for
    // the main queue.
    devicesInfo_.set(std::move(devicesInfo));
    platformId_.set(std::move(platformId));
    onMain([this] {
        isStartTimer_ = false;
        // The queue lives in the user defaults and would otherwise carry entries over from the
        // previous run.
        KXPopQueue::clear();
    });
    startCrashGuard();
}

void KXPropsSDK::startCrashGuard() {
    static std::once_flag started;
    // A second installation would take this very handler as the previous one, and each crash would
    // be reported twice.
    std::call_once(started, [] {
        // Whoever listened before keeps hearing of every crash.
        os::dispatch::setCrashHandler([previous =
                                           os::dispatch::crashHandler()](const os::dispatch::Crash& crash) {
            const auto category = static_cast<unsigned>(crash.category);
            // The categories are bits, and one bit in common with the mask is enough for a report.
            // Other crashes skip the report but still go on to the previous handler.
            if (category & kGuardedCategories)
                sharedInstance().handleCrashException(crash.type + ": " + crash.reason, category, nullptr);
            if (previous) return previous(crash);
            os::log("uncaught exception: " + crash.type);
        });
    });
}

void KXPropsSDK::props_roleUpdateWithRoleModel(std::shared_ptr<const KXJSuperRoleModel> roleModel) {
    if (!roleModel) return;
    // Replaced at once, so that whatever reads the role next sees the new one even before the main
    // queue gets to the session work.
    roleModel_.set(roleModel);
    onMain([this, roleModel] { roleUpdated(*roleModel); });
}

void KXPropsSDK::roleUpdated(const KXJSuperRoleModel& role) {
    // However many reports there are, each push message is handled once.
    if (socketObservers_.empty()) {
        auto& center = NotificationCenter::defaultCenter();
        socketObservers_.push_back(
            center.addObserver(kKXWebSocketDidOpenNote, [this](const auto&) { KXMVSocketDidOpen(); }));
        socketObservers_.push_back(
            center.addObserver(kKXWebSocketdidReceiveMessageNote, [this](const auto& note) {
                if (note.userInfo.is_object()) KXMVSocketDidReceiveMsg(note.userInfo);
            }));
    }
    socket().setUserInfo(roleModel());
    // Comes after the observers are registered: the did-open note is what sends the first
    // commands, and one posted earlier would be lost.
    socket().KXMVSocketOpenWithURLString(settings::pushServerUrl());

    // The answer that was to start this login's timers may fail; the next report then tries again.
    const auto retry = [this, login = logins_] {
        // The login number was copied when the request was made. If it was 2 and a logout has
        // raised logins_ to 3, this late answer leaves the flag of the new login alone.
        if (login == logins_) isStartTimer_ = false;
    };
    // Read before the flag is raised below. The first report of a login passes false together with
    // the retry callbacks; later ones pass true and empty callbacks, so their failure cannot reset
    // the timers that are already running.
    const bool started = isStartTimer_;
    tool().bootIndexWithRoleInfo(
        role, started, true, {}, started ? KXMVTool::Failure() : [retry](const auto&) { retry(); },
        started ? KXMVTool::Block() : retry);
    isStartTimer_ = true;

    if (!hostObserver_) {
        hostObserver_ = NotificationCenter::defaultCenter().addObserver(
            KXPDQH5SOCIALCALLBACKNotification,
            [this](const auto& note) { pdq_h5SocialaCallback(note.userInfo); });
    }
}

void KXPropsSDK::props_logout() {
    // Whatever the props center does from here on must not act for this player.
    roleModel_.set(nullptr);
    onMain([this] {
        isStartTimer_ = false;
        // Makes the retry callbacks of the login that ends here stale.
        ++logins_;
        tool().endLogin();
        removeTimeKey();
        // The pages are reached through openers held by the tool, and one that is not set is
        // skipped.
        if (const auto& close = tool().openers().removeKxSubviews) close();
        socket().KXMVSocketClose();
        KXPopQueue::clear();
    });
    NotificationCenter::defaultCenter().post(KXPROPSLOGOUTNotification, {{"islogout", "1"}});
    KXH5Entity::sharedInstance().closeKXH5();
}

void KXPropsSDK::removeTimeKey() {
    auto& countdown = KXMVCountdown::shareInstance();
    for (const auto& key : countdown.timerDictionary()) countdown.cancelTimer(key);
}

void KXPropsSDK::postOrderNotification(const std::string& outcome) {
    // "1" is a success and "0" a cancellation; anything else, an empty text included, counts as a
    // failure.
    NotificationCenter::defaultCenter().post(outcome == "1"   ? KXPROPSPAYSUCCESSNotification
                                             : outcome == "0" ? KXPROPSPAYCANCELNotification
                                                              : KXPROPSPAYFAILNotification);
}

// Orders and pages

void KXPropsSDK::pdq_h5SocialaCallback(const Json& userInfo) {
    const auto index = textOf(userInfo, "index");
    // Only "25" places an order. Other values are taken as a menu number, so "15" opens menu 15.
    if (index != "25") return openMenuid(os::integerOf(Json(index)));

    // payParams has to be parsed on its own before its fields can be read; when no object comes
    // out of it, no order is placed.
    const auto params = KXMVDataFormat::dictionaryWithJsonString(os::field(userInfo, "payParams"));
    if (!params.is_object()) return os::log("kxsdk: 订单参数无效");
    const auto role = roleModel();
    if (!role) return;
    // The answer is read only for the order number and the remark, so these three values travel
    // from the request to the order text inside the callback.
    const auto goodId = textOf(params, "goodId");
    const auto goodName = textOf(params, "goodName");
    const auto money = textOf(params, "money");
    // The client is the entry's own: it lives with the process, so the answer always finds it.
    static const auto viewModel = std::make_shared<KXMVPropsGiftsViewModel>();
    viewModel->commonChargeWithMenuID(
        textOf(params, "menuId"), goodId, textOf(params, "remark"), *role,
        [goodId, goodName, money](const Json& data) {
            // The platform core's order path is main-thread state.
            onMain([data, goodId, goodName, money] {
                // The safe reader: a missing field is "", never "(null)", as the H5 shop reads it.
                sharedInstance().chargeWithOrderID(drn_safeStringForKeyPath(data, "order_id"),
                                                   drn_safeStringForKeyPath(data, "remark"), goodId, goodName,
                                                   money);
            });
        },
        {});
}

void KXPropsSDK::chargeWithOrderID(const std::string& orderId, const std::string& remark,
                                   const std::string& goodId, const std::string& goodName,
                                   const std::string& money) {
    // Read when the answer arrives and not carried over from the request, so an order that is
    // answered after the logout is not handed to the game.
    const auto role = roleModel();
    const auto listener = delegate();
    if (!role || !listener) return;
    const Json order = {{"super_user_id", role->super_user_id},
                        {"good_id", goodId},
                        {"good_name", goodName},
                        {"game_order_sn", orderId},
                        {"money", money},
                        {"service_id", role->service_id},
                        {"service_name", role->service_name},
                        {"role_id", role->role_id},
                        {"role_name", role->role_name},
                        {"remark", remark}};
    listener->props_order(os::jsonText(order, os::JsonLayout::indented));
}

void KXPropsSDK::openMenuid(int64_t menu, std::function<void(bool opened)> opened) {
    onMain([menu, opened = std::move(opened)] {
        // The opener gets a callback that does nothing in place of an empty one, so it can call it
        // untested. When no opener is set, the caller still hears false.
        if (const auto& open = tool().openers().openMenuid)
            return open(
                menu, opened ? opened : [](bool) {});
        if (opened) opened(false);
    });
}

// The push channel

void KXPropsSDK::props_closeSocket() {
    socket().KXMVSocketClose();
}

void KXPropsSDK::KXMVSocketDidOpen() {
    os::log("开启成功");
    // Asked for on every opening of the socket. KXMVSocketDidReceiveMsg handles messages under the
    // same three numbers, and also 10000 and 10001, which are not requested here.
    for (const auto* command : {"10003", "10005", "10006"}) sendWebSocketDataWithCommandId(command);
}

void KXPropsSDK::sendWebSocketDataWithCommandId(const std::string& commandId, const std::string& messageId) {
    const auto role = roleModel();
    if (!role) return;
    // An empty message ID is passed on as absent and not as an empty text.
    socket().sendData(KXMVSocketMachine::commandText(
        *role, commandId, messageId.empty() ? std::nullopt : std::optional<std::string>(messageId)));
}

void KXPropsSDK::KXMVSocketDidReceiveMsg(const Json& message) {
    // The code is compared as text, so the number 200 passes as well as "200". Other codes end the
    // handling for each command, the logout alert included.
    if (!message.is_object() || textOf(message, "code") != "200") return;
    const auto command = textOf(message, "commandId");

    if (command == "10000") return alertThenLogout(textOf(message, "msg"));
    if (command == "10005") {
        // Unlike 10000, which always raises the alert, this command does so only when the flag is
        // 1, and the title comes from the data and not from the message itself.
        if (dataText(message, "isForbidLogin") == "1") alertThenLogout(dataText(message, "forbidLoginStr"));
        return;
    }
    if (command == "10001") {
        if (dataText(message, "haveMessageRemind") != "1") return;
        return os::dispatch::mainQueue().async([this] {
            // Read inside the queued block, so a logout that comes in between leaves no badge for
            // the former player.
            const auto role = roleModel();
            if (const auto& badge = tool().openers().showMessageBadge; badge && role) badge(1, *role);
        });
    }
    if (command == "10003") {
        const auto list = os::field(os::field(message, "data"), "gameAppointmentMessageList");
        for (auto& appointment : os::model::arrayFromJson<KXMVSuperMessageModel>(list)) {
            if (os::integerOf(Json(appointment.messageTypeId)) != KXMVSuperMessageModel::kGameAppointment)
                continue;
            tool().setMessageModel(std::move(appointment));
            // However many appointments the list holds, the queue gets a single "212".
            KXPopQueue::appendOnce("212");
            tool().popLogicLater();
        }
        return;
    }
    if (command == "10006") {
        // The service-center gift is queued only when the gift center's loaded menus contain
        // number 22; without a list for "1" the message is dropped.
        const auto gifts = tool().mDict().find("1");
        const bool hasServiceCenter =
            gifts != tool().mDict().end() &&
            std::ranges::any_of(gifts->second, [](const auto& item) { return item.menu_id == "22"; });
        if (dataText(message, "isHaveGift") != "1" || !hasServiceCenter) return;
        KXPopQueue::appendOnce("22");
        auto items = KXMVDataFormat::arrayWithJsonString(os::field(os::field(message, "data"), "giftItems"));
        // Anything that did not parse to an array is replaced by an empty one, so the tool is
        // always given an array.
        tool().setGiftItems(items.is_array() ? std::move(items) : Json::array());
        // Called last, when both the queue entry and the gift items are in place.
        tool().popLogicLater();
    }
}

void KXPropsSDK::alertThenLogout(const std::string& title) {
    os::dispatch::mainQueue().async([this, title] {
        // Every such alert ends in the same logout: while one is up, later ones fold into it.
        if (const auto shown = logoutAlert_.lock(); shown && shown->isViewLoaded() && shown->view()->superview())
            return;
        const auto alert = os::ui::make<os::ui::AlertController>(title, "");
        alert->addAction("确定", os::ui::AlertController::Style::Default, [this] {
            // The button only tells the delegate. The session kept here ends when props_logout is
            // called on this object.
            if (const auto listener = delegate()) listener->props_logout();
        });
        const auto window = os::ui::Application::shared().keyWindow();
        if (!window) return;
        // An alert needs a controller to present it, so a window without one gets a plain
        // controller first.
        if (!window->rootViewController())
            window->setRootViewController(os::ui::make<os::ui::ViewController>());
        window->rootViewController()->present(alert);
        // Held weakly, so an alert that is gone no longer stops the next one. It is noted only
        // after being presented: an attempt that found no window leaves nothing behind.
        logoutAlert_ = alert;
    });
}

// Crash reports

void KXPropsSDK::handleCrashException(const std::string& message, unsigned category, const Json&) {
    const auto role = roleModel();
    const auto gameId = KXMVDataFormat::KXMVGetGameID();
    // Before a role report, and after the logout, nobody is there to report for.
    if (!role || os::isBlank(role->platform_id) || os::isBlank(gameId)) return;

    // Time and system version are fetched once, because they go into the report both as fields and
    // inside the sign; a second call for the time could give another value, and the two would no
    // longer agree.
    const auto time = KXMVDataFormat::getNowTimeTimestamp();
    const auto osVersion = KXMVDataFormat::getDeviceSystemVersion();
    // crashType is the category plus 200, so category 4 is sent as "204". The sign is a digest
    // over osType, game ID, platform ID, time, system version and the sign key, joined in this
    // order; its leading "2" repeats osType and has to change together with it.
    const Json fields = {
        {"osType", "2"},
        {"osVersion", osVersion},
        {"cpu", KXMVDataFormat::deviceCPUType()},
        {"deviceName", KXMVDataFormat::getCurrentDeviceModel()},
        {"time", time},
        {"channelId", role->platform_id},
        {"gameId", gameId},
        {"crashLog", message},
        {"HardwareInformation", KXMVDataFormat::deviceIsJailbreak()},
        {"crashType", std::to_string(category + 200)},
        {"sign", KXMVDataFormat::KXMVMD5WithNSString("2" + gameId + role->platform_id + time + osVersion +
                                                     settings::propsSignKey())},
    };
    KXMVTool::kxmv_crashIndexWithDic(fields);
}

}  // namespace kx
