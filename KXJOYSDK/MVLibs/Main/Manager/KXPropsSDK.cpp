#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"

#include <mutex>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "common/Settings.h"
#include "os/dispatch/CrashGuard.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Log.h"

namespace kx {
namespace {

using os::Json;
using os::textOf;
using os::dispatch::onMain;
using os::foundation::NotificationCenter;

KXMVTool& tool() {
    return KXMVTool::sharedInstance();
}

}  // namespace

KXPropsSDK& KXPropsSDK::sharedInstance() {
    static auto& entry = *new KXPropsSDK;
    return entry;
}

// Start-up and the login

void KXPropsSDK::props_initDatasWithDevicesInfo(std::string devicesInfo, std::string platformId) {
    devicesInfo_.set(std::move(devicesInfo));
    platformId_.set(std::move(platformId));
    onMain([this] {
        isStartTimer_ = false;
        KXPopQueue::clear();
    });
    startCrashGuard();
}

void KXPropsSDK::startCrashGuard() {
    static std::once_flag started;
    std::call_once(started, [] {
        // Whoever listened before keeps hearing of every crash.
        os::dispatch::setCrashHandler([previous =
                                           os::dispatch::crashHandler()](const os::dispatch::Crash& crash) {
            const auto category = static_cast<unsigned>(crash.category);
            if (category & kGuardedCategories)
                sharedInstance().handleCrashException(crash.type + ": " + crash.reason, category, nullptr);
            if (previous) return previous(crash);
            os::log("uncaught exception: " + crash.type);
        });
    });
}

void KXPropsSDK::props_roleUpdateWithRoleModel(std::shared_ptr<const KXJSuperRoleModel> roleModel) {
    if (!roleModel) return;
    roleModel_.set(roleModel);
    onMain([this, roleModel] { roleUpdated(*roleModel); });
}

void KXPropsSDK::roleUpdated(const KXJSuperRoleModel& role) {
    // The answer that was to start this login's timers may fail; the next report then tries again.
    const auto retry = [this, login = logins_] {
        if (login == logins_) isStartTimer_ = false;
    };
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
        ++logins_;
        tool().endLogin();
        removeTimeKey();
        if (const auto& close = tool().openers().removeKxSubviews) close();
        KXPopQueue::clear();
    });
    NotificationCenter::defaultCenter().post(KXPROPSLOGOUTNotification, {{"islogout", "1"}});
}

void KXPropsSDK::removeTimeKey() {
    auto& countdown = KXMVCountdown::shareInstance();
    for (const auto& key : countdown.timerDictionary()) countdown.cancelTimer(key);
}

void KXPropsSDK::postOrderNotification(const std::string& outcome) {
    NotificationCenter::defaultCenter().post(outcome == "1"   ? KXPROPSPAYSUCCESSNotification
                                             : outcome == "0" ? KXPROPSPAYCANCELNotification
                                                              : KXPROPSPAYFAILNotification);
}

// Orders and pages

void KXPropsSDK::pdq_h5SocialaCallback(const Json& userInfo) {
    const auto index = textOf(userInfo, "index");
    if (index != "25") return openMenuid(os::integerOf(Json(index)));

    const auto params = KXMVDataFormat::dictionaryWithJsonString(os::field(userInfo, "payParams"));
    if (!params.is_object()) return os::log("kxsdk: 订单参数无效");
    // Placing the order waits for the props API client.
}

void KXPropsSDK::chargeWithOrderID(const std::string& orderId, const std::string& remark,
                                   const std::string& goodId, const std::string& goodName,
                                   const std::string& money) {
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

std::optional<KXPropsSDK::Page> KXPropsSDK::takeRequestedPage() {
    return requestedPage_.with([](auto& page) { return std::exchange(page, std::nullopt); });
}

void KXPropsSDK::openMenuid(int64_t menu, std::function<void(bool opened)> opened) {
    onMain([menu, opened = std::move(opened)] {
        if (const auto& open = tool().openers().openMenuid)
            return open(
                menu, opened ? opened : [](bool) {});
        if (opened) opened(false);
    });
}

// The push channel

void KXPropsSDK::sendWebSocketDataWithCommandId(const std::string&, const std::string&) {}

// Crash reports

void KXPropsSDK::handleCrashException(const std::string& message, unsigned category, const Json&) {
    const auto role = roleModel();
    const auto gameId = KXMVDataFormat::KXMVGetGameID();
    // Before a role report, and after the logout, nobody is there to report for.
    if (!role || os::isBlank(role->platform_id) || os::isBlank(gameId)) return;

    const auto time = KXMVDataFormat::getNowTimeTimestamp();
    const auto osVersion = KXMVDataFormat::getDeviceSystemVersion();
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
