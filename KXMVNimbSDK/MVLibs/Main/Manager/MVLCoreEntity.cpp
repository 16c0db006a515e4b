#include "KXMVNimbSDK/MVLibs/Main/Manager/MVLCoreEntity.h"

#include <algorithm>
#include <ctime>

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXOrientationMask.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/KXLaunchScreen.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/KXMVSaccountStore.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/KXMVUpdateImageManager.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/KXSuspendManager.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVEnterGameView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVInitNoticeView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceInfoView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVPayView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXUserProtocolAlerView.h"
#include "common/Settings.h"
#include "common/Version.h"
#include "libKXMVNimbChannel/libKXMVNimbChannel.h"
#include "os/dispatch/CrashGuard.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"
#include "os/foundation/UserDefaults.h"
#include "os/net/Reachability.h"
#include "os/ui/AlertController.h"
#include "os/ui/Application.h"
#include "os/ui/ProgressHUD.h"
#include "os/ui/System.h"

namespace kx {
namespace {

using os::field;
using os::Json;
using os::textOf;
using os::dispatch::hopToMain;
using os::dispatch::mainQueue;
using os::foundation::UserDefaults;
using os::net::Reachability;
using os::ui::AlertController;
using os::ui::make;
using os::ui::ProgressHUD;

// The pauses double from one second, so the init is given up after half a minute.
constexpr int kMaxInitResends = 5;
constexpr char kTestPlatform[] = "1";

constexpr char kConsentKey[] = "kKXMVServiceShow";
constexpr char kConsentText[] =
    "感谢您信任并选择本游戏。\n"
    "我们非常重视您的个人信息和隐私保护。为了更好地保障您的个人权益，在使用我们的服务前，"
    "请务必审慎阅读充分理解《用户服务协议》和《用户隐私政策》的各条款。\n"
    "如您已详细阅读并接受全部条款，请点击“同意”开始使用我们的服务。";

libKXMVNimbChannel& channel() {
    return libKXMVNimbChannel::sharedInstance();
}

KXPropsSDK& props() {
    return KXPropsSDK::sharedInstance();
}

// Adds "random" and "sign" to the fields; `signedText` is what the sign covers in front of the random text.
void sign(Json& fields, const std::string& signedText) {
    const auto random = KXMVJoyDataFormat::KXMVMD5GetRandomStr();
    fields["random"] = random;
    fields["sign"] = KXMVJoyDataFormat::KXMVMD5WithNSString(signedText + random + settings::sdkSignKey());
}

// The local date 19 years, 2 months and a day ago.
std::string birthday() {
    using namespace std::chrono;
    const std::time_t now = os::dispatch::unixTime();
    std::tm date{};
    localtime_r(&now, &date);

    const auto then = year(date.tm_year + 1900) / (date.tm_mon + 1) - years(19) - months(2);
    const auto sameDay = std::min(day(date.tm_mday), (then / last).day());
    const auto midnight = system_clock::to_time_t(sys_days(then / sameDay) - days(1));

    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d", gmtime_r(&midnight, &date))};
}

void showLoginRefusal(const std::string& message) {
    const auto alert = make<AlertController>("", message);
    alert->addAction("复制设备码", AlertController::Style::Default,
                     [] { os::ui::system::setPasteboardText(SKXMVUUID::uuidForDevice()); });
    alert->addAction("取消", AlertController::Style::Cancel);

    const auto window = os::ui::Application::shared().delegateWindow();
    if (!window->rootViewController()) window->setRootViewController(make<os::ui::ViewController>());
    window->rootViewController()->present(alert);
}

}  // namespace

MVLCoreEntity& MVLCoreEntity::sharedInstance() {
    static const auto& core = *new std::shared_ptr<MVLCoreEntity>(new MVLCoreEntity);
    return *core;
}

// Guarded, so that a listener that throws does not cost the props center its half of the news.
template <class Argument>
void MVLCoreEntity::tell(void (MVLCoreEntityDelegate::*callback)(const Argument&),
                         const std::type_identity_t<Argument>& argument) const {
    if (const auto listener = delegate()) os::dispatch::guarded([&] { (*listener.*callback)(argument); });
}

void MVLCoreEntity::kxmv_setStartLoginListener(std::weak_ptr<MVLCoreEntityDelegate> listener) {
    delegate_.set(std::move(listener));
    becomeDelegate();
}

bool MVLCoreEntity::elsewhere(std::function<void()> call) {
    if (os::dispatch::isMainThread()) return false;
    mainQueue().async(std::move(call));
    return true;
}

void MVLCoreEntity::becomeDelegate() {
    props().setDelegate(weak_from_this());
    channel().kxmvChannel_setStartLoginListener(weak_from_this());
}

// State

std::string MVLCoreEntity::super_user_id() const {
    return session_.with([](const Session& session) { return session.super_user_id; });
}

void MVLCoreEntity::setSuper_user_id(const std::string& superUserId) {
    session_.with([&](Session& session) { session.super_user_id = superUserId; });
}

std::shared_ptr<const KXJSuperRoleModel> MVLCoreEntity::roleModel() const {
    return session_.with([](const Session& session) { return session.roleModel; });
}

std::string MVLCoreEntity::roleLevel() const {
    const auto role = roleModel();
    return role ? role->role_level : "";
}

std::optional<KXJJoyPayModel> MVLCoreEntity::payModel() const {
    return session_.with([](const Session& session) { return session.payModel; });
}

// Launch and init

bool MVLCoreEntity::didFinishLaunchingWithOptions(Application& application, const Json& options) {
    setPlatform_id(channel().platformId());
    KXSuspendManager::sharedInstance().setPlatform_id(platform_id());
    becomeDelegate();
    props().props_initDatasWithDevicesInfo(SKXMVUUID::uuidForDevice(), platform_id());
    initBaseDatas();
    listenNetwork();
    channel().didFinishLaunchingWithOptions(application, options);
    return true;
}

void MVLCoreEntity::initBaseDatas() {
    for (auto* guard : {&isLogin_, &isRoleReport_, &isPayData_, &isOpenGiftProps_, &isOpenHallProps_,
                        &isOpenDiscountProps_, &isOpenThreeInOneEntrance_}) {
        guard->clear();
    }
    isStartTimer_ = false;
    KXLaunchScreen::hold(platform_id());
}

void MVLCoreEntity::listenNetwork() {
    networkObserver_ = os::foundation::NotificationCenter::defaultCenter().addObserver(
        Reachability::kChangedNotification,
        [this](const auto& note) { networkStatusChanged(field(note.userInfo, "reachable") == true); });
    Reachability::shared().startNotifier();
    networkStatusChanged(Reachability::shared().isReachable());
}

void MVLCoreEntity::removeNetworkListener() {
    Reachability::shared().stopNotifier();
    networkObserver_.reset();
}

void MVLCoreEntity::networkStatusChanged(bool reachable) {
    os::log(reachable ? "kxbt - 有网络连接" : "kxbt - 无网络连接");
    if (!reachable) return;
    initSDKByLogin();
    channel().kxmvAfterNerwork_init();
}

void MVLCoreEntity::initSDKByLogin(int resends) {
    initResend_.set({});
    tool_.kxSetNoticeViewWithPlatform_ID(
        platform_id(),
        [this, sentByLogin = isLogin_.isSet()](const Json& answer) { initAnswered(answer, sentByLogin); },
        [this, resends](const auto&) {
            if (resends == kMaxInitResends) return;
            initResend_.set(os::dispatch::Timer::once(mainQueue(), std::chrono::seconds(1 << resends),
                                                      [this, resends] { initSDKByLogin(resends + 1); }));
        });
}

void MVLCoreEntity::initAnswered(const Json& answer, bool sentByLogin) {
    initResend_.set({});
    const auto read = readInit(answer).value_or(InitAnswer());
    // The switch first: a login that sees the init code must see the switch too.
    if (read.altAccounts && !sentByLogin) extend_status_.set("1");
    initCode_ = 200;
    if (read.altAccounts && sentByLogin) mainQueue().async([this] { openEnterView(); });

    if (read.altAccounts || sentByLogin || !read.notice) return finishStartUp();
    mainQueue().async([this, answer] {
        const auto notice = make<KXMVInitNoticeView>();
        notice->binData(answer);
        notice->show();
        notice->setCloseBlock([this] { finishStartUp(); });
    });
}

void MVLCoreEntity::finishStartUp() {
    tool_.kxSetOpenServiceNewListSuccessBlock(
        [](const Json& data) {
            auto [rows, imageUrl] = readOpeningList(data);
            if (KXMVJoyDataFormat::isBlankArr(rows) || imageUrl.empty()) return;
            mainQueue().async([rows = std::move(rows), imageUrl = std::move(imageUrl)] {
                const auto summary = make<KXMVOpenServiceInfoView>();
                summary->binData(rows, imageUrl);
                summary->show();
            });
        },
        {});
    KXMVUpdateImageManager::shareInstance().updateSourceImages("1");
    KXMVUpdateImageManager::shareInstance().findActiveImages();
}

void MVLCoreEntity::openKaifuListView(const Json& rows, int64_t indexFirst) {
    if (elsewhere([=, this] { openKaifuListView(rows, indexFirst); })) return;
    if (KXMVJoyDataFormat::isBlankArr(rows)) return;
    const auto list = make<KXMVOpenServiceView>();
    list->binData(rows, indexFirst);
    list->show();
}

// Login

void MVLCoreEntity::kxmv_nimbLoginStart() {
    if (elsewhere([this] { kxmv_nimbLoginStart(); })) return;
    if (!Reachability::shared().isReachable()) {
        return KXMVSaccountStore::sharedInstance().makeToastFromWindow("游戏无网络，请退出重试");
    }
    if (!isLogin_.enter()) return;
    KXSuspendManager::sharedInstance().showFloatBallIcp();
    KXSuspendManager::sharedInstance().showFloatBallAge();

    if (initCode_ != 200) {
        initSDKByLogin();
    } else if (extend_status() == "1") {
        openEnterView();
    } else {
        platformLogin();
    }
    props().props_closeSocket();
}

void MVLCoreEntity::platformLogin() {
    const auto startChannelLogin = [] { mainQueue().async([] { channel().kxmvChannel_nimbLoginStart(); }); };
    if (settings::text("privacy") != "1" || textOf(UserDefaults::standard().get(kConsentKey)) == "1") {
        return startChannelLogin();
    }

    // A game that tries again while the player is still reading must not get a second dialog.
    if (!Application::shared().delegateWindow()->subviewsOfType<KXUserProtocolAlerView>().empty()) return;

    const auto agree = [startChannelLogin] {
        UserDefaults::standard().set(kConsentKey, "1");
        UserDefaults::standard().synchronize();
        startChannelLogin();
    };
    const auto page = settings::privacySiteUrl() + "/gamePrivacy/privacy.html?gameId=" +
                      os::text::percentEncode(settings::text("game_id")) +
                      "&platformId=" + os::text::percentEncode(platform_id()) + "&type=";

    const auto dialog = make<KXUserProtocolAlerView>();
    dialog->setStrContent(kConsentText);
    dialog->showAlertSureAction(
        agree, [] { os::ui::system::exitApp(1); }, [page] { os::ui::system::openURL(page + "1"); },
        [page] { os::ui::system::openURL(page + "2"); });
}

void MVLCoreEntity::openEnterView() {
    const auto list = make<KXMVEnterGameView>();
    list->setEnterBlock([this](const std::string& token, const std::string& superUserId) {
        setSuper_user_id(superUserId);
        reportLogin(superUserId, token);
    });
    list->showWithPlamId(platform_id());
}

void MVLCoreEntity::kxmvChannel_NimbGetChannelLoginCallBack(const Json& login) {
    const auto channelCode = textOf(login, "channel_code");
    const Json fields = {{"game_id", KXMVJoyDataFormat::KXMVGetGameID()},
                         {"token", textOf(login, "token")},
                         {"platform_id", platform_id()},
                         {"uid", textOf(login, "uid")},
                         {"channel_code", os::isBlank(channelCode) ? "" : channelCode},
                         {"os_type", kOsType}};
    SKXMVNetworkManager::PostWithURL(channel().loginUrl(), fields,
                                     [this](const Json& answer) { loginAnswered(answer); }, {});
}

void MVLCoreEntity::loginAnswered(const Json& answer) {
    loginResponse_.set(answer);
    const auto read = readLogin(answer);
    if (!read.accepted) return mainQueue().async([message = read.message] { showLoginRefusal(message); });
    // The session stays as it was unless the game is told of the login.
    if (!read.superUserId) return;
    setSuper_user_id(*read.superUserId);
    reportLogin(*read.superUserId, read.token);
}

void MVLCoreEntity::reportLogin(const std::string& superUserId, const std::string& token) {
    const Json login = {{"channel_id", platform_id()},
                        {"super_user_id", superUserId},
                        {"token", token},
                        {"auth", "1"},
                        {"birthday", birthday()}};
    hopToMain([this, login] { tell(&MVLCoreEntityDelegate::kxmv_NimbGetChannelLoginCallBack, login); });
}

// Server entry and role report

void MVLCoreEntity::kxmv_canEnterGameWithServiceID(const std::string& serviceID,
                                                   const std::string& serviceName) {
    if (elsewhere([=, this] { kxmv_canEnterGameWithServiceID(serviceID, serviceName); })) return;
    const auto user = super_user_id();
    if (os::isBlank(serviceID)) return ProgressHUD::showError("区服ID为空");
    if (os::isBlank(serviceName)) return ProgressHUD::showError("区服名为空");
    if (os::isBlank(user)) return ProgressHUD::showError("未检测到您的登录信息");
    tool_.kxmv_canEnterGameWithServiceID(
        serviceID, serviceName, user,
        [this](const auto&) { tell(&MVLCoreEntityDelegate::canEnterListenCallBack, "1"); },
        [this](const auto&) { tell(&MVLCoreEntityDelegate::canEnterListenCallBack, "0"); });
}

void MVLCoreEntity::kxmv_superRoleUpdate(const Json& roleJson) {
    if (elsewhere([=, this] { kxmv_superRoleUpdate(roleJson); })) return;
    KXSuspendManager::sharedInstance().hiddenFloatBallIcp();
    KXSuspendManager::sharedInstance().hiddenFloatBallAge();
    if (!isRoleReport_.enter()) return;

    auto record = os::model::fromJson<KXJSuperRoleModel>(roleJson);
    if (record) {
        record->super_user_id = super_user_id();
        record->game_id = KXMVJoyDataFormat::KXMVGetGameID();
        record->platform_id = platform_id();
    }
    auto role = record.value_or(KXJSuperRoleModel());
    if (detect_.kx_detectContainsEmptyString(role)) return;
    detect_.kx_handleRoleParam(role);

    Json fields = {{"super_user_id", role.super_user_id},
                   {"game_id", role.game_id},
                   {"service_id", role.service_id},
                   {"service_name", role.service_name},
                   {"role_id", role.role_id},
                   {"role_name", role.role_name},
                   {"role_level", role.role_level},
                   {"power_value", role.power_value},
                   {"describe", role.describe},
                   {"money", role.money},
                   {"experience", role.experience},
                   {"os_type", kOsType}};
    if (!role.role_type.empty()) fields["role_type"] = role.role_type;
    sign(fields, role.super_user_id + role.game_id + role.service_id);
    SKXMVNetworkManager::PostWithURL(
        settings::sdkServerUrl() + "/role/index", fields,
        [this, role, fields](const Json& answer) { roleAnswered(role, fields, answer); }, {});
}

void MVLCoreEntity::roleAnswered(KXJSuperRoleModel role, const Json& fields, const Json& answer) {
    rolesurperdic_.set(answer);
    const auto read = readRole(answer);
    if (!read.accepted) return;
    role.superrole_id = read.superRoleId;

    // An answer that a logout has overtaken must not hand its role to whoever logs in next.
    const auto accepted = std::make_shared<const KXJSuperRoleModel>(role);
    const bool stillLoggedIn = session_.with([&](Session& session) {
        if (session.super_user_id != role.super_user_id) return false;
        session.roleModel = accepted;
        return true;
    });
    if (!stillLoggedIn || os::isBlank(role.superrole_id)) return;

    props().props_roleUpdateWithRoleModel(accepted);
    hopToMain([this, role, fields] {
        channel().kxmvChannel_superRoleUpdate({.serviceId = role.service_id,
                                               .serviceName = role.service_name,
                                               .roleId = role.superrole_id,
                                               .roleName = role.role_name,
                                               .roleLevel = role.role_level,
                                               .powerValue = role.power_value,
                                               .params = fields,
                                               .responseObject = loginResponse()});
    });
}

void MVLCoreEntity::kxmvChannel_getUpdateRoleCallBack(const Json&) {
    hopToMain([this] { tell(&MVLCoreEntityDelegate::getUpdateRoleCallBack, rolesurperdic()); });
}

// Orders and payment

void MVLCoreEntity::kxmv_superOrder(const Json& orderJson) {
    if (elsewhere([=, this] { kxmv_superOrder(orderJson); })) return;
    const auto reported = roleModel();
    const auto role = reported ? *reported : KXJSuperRoleModel();
    auto record = os::model::fromJson<KXJJoyPayModel>(orderJson);
    if (record) {
        record->super_user_id = super_user_id();
        record->superrole_id = role.superrole_id;
        record->platform_id = role.platform_id;
        record->role_id = role.role_id;
        record->role_name = role.role_name;
        record->service_id = role.service_id;
        record->service_name = role.service_name;
    }
    auto order = record.value_or(KXJJoyPayModel());
    if (detect_.kx_detectPayContainsEmptyString(order)) return;
    detect_.kx_handlePayParam(order, role);

    if (platform_id() == kTestPlatform && !isTestSuccess_) {
        return mainQueue().async(
            [this, orderJson, cpOrder = order.game_order_sn] { testLogic(orderJson, cpOrder); });
    }
    if (!isPayData_.enter()) return;
    isTestSuccess_ = false;

    Json fields = {{"good_id", order.good_id},
                   {"good_name", order.good_name},
                   {"platform_id", role.platform_id},
                   {"game_id", role.game_id},
                   {"game_order_sn", order.game_order_sn},
                   {"package", os::foundation::Bundle::main().identifier()},
                   {"super_user_id", order.super_user_id},
                   {"power_value", role.power_value},
                   {"money", order.money},
                   {"service_id", role.service_id},
                   {"service_name", role.service_name},
                   {"role_id", role.role_id},
                   {"role_name", role.role_name},
                   {"remark", order.remark},
                   {"os_type", kOsType}};
    sign(fields, order.super_user_id + order.platform_id + order.game_order_sn + role.game_id);
    SKXMVNetworkManager::PostWithURL(
        channel().orderUrl(), fields,
        [this, order, role, fields](const Json& answer) { orderAnswered(order, role, fields, answer); }, {});
}

void MVLCoreEntity::testLogic(const Json& order, const std::string& cpOrder) {
    const auto window = make<os::ui::Window>();
    window->setBackgroundColor(os::ui::Color::white());
    window->setRootViewController(make<os::ui::ViewController>());
    window->setWindowLevel(os::ui::Window::kStatusBarLevel + 1);
    window->makeKeyAndVisible();

    const auto chooser = make<AlertController>("选择客户端支付回调", "");
    const auto offer = [&](std::string title, AlertController::Style style, std::function<void()> action) {
        chooser->addAction(std::move(title), style,
                           os::ui::weakAction(window.get(), [shown = window.get(), action] {
                               action();
                               shown->setRootViewController(nullptr);
                               shown->setHidden(true);
                           }));
    };
    const PayResult unsent{"", cpOrder};
    offer("pay Success", AlertController::Style::Default, [this, order] {
        isTestSuccess_ = true;
        kxmv_superOrder(order);
    });
    offer("pay Fail", AlertController::Style::Default,
          [this, unsent] { reportOutcome(Outcome::failed, unsent); });
    offer("取消", AlertController::Style::Cancel,
          [this, unsent] { reportOutcome(Outcome::cancelled, unsent); });
    window->rootViewController()->present(chooser);
}

void MVLCoreEntity::orderAnswered(KXJJoyPayModel order, const KXJSuperRoleModel& role, const Json& fields,
                                  const Json& answer) {
    const auto read = readOrder(answer);
    order.superOrderID = read.orderId;
    session_.with([&](Session& session) {
        session.payModel = order;
        if (read.payable) session.cpOrders[order.superOrderID] = order.game_order_sn;
    });

    if (!read.payable) {
        ProgressHUD::showError(read.failureText);
        return reportOutcome(Outcome::failed, {"", order.game_order_sn});
    }
    if (read.byWeb) return hopToMain([this, order] { openPayView(order); });
    const KXMVChannelOrderInfo payment{.goodID = order.good_id,
                                       .payMoney = order.money,
                                       .goodName = order.good_name,
                                       .gameOrderSn = order.superOrderID,
                                       .serviceId = order.service_id,
                                       .serviceName = order.service_name,
                                       .roleId = role.superrole_id,
                                       .roleName = order.role_name,
                                       .powerValue = role.power_value,
                                       .remark = order.remark,
                                       .responseObject = answer,
                                       .params = fields};
    hopToMain([payment] { channel().kxmvChannel_superOrder(payment); });
}

void MVLCoreEntity::openPayView(const KXJJoyPayModel& order) {
    const auto sheet = make<KXMVPayView>();
    sheet->binGoodname(order.good_name, order.money, order.superOrderID);
    sheet->setPayBlock([this, orderId = order.superOrderID](const std::string& paid) {
        reportOutcome(paid == "1" ? Outcome::paid : Outcome::failed, resultOfOrder(orderId));
    });
    sheet->show();
}

// A result that names an order of this session is reported against it; any other against the last order
// answer. Both texts are empty when no order was answered since the last logout.
MVLCoreEntity::PayResult MVLCoreEntity::resultOfOrder(const std::string& orderId) const {
    return session_.with([&](const Session& session) {
        if (const auto order = session.cpOrders.find(orderId); order != session.cpOrders.end())
            return PayResult{order->first, order->second};
        if (!session.payModel) return PayResult();
        const auto& id = session.payModel->superOrderID;
        return PayResult{os::isBlank(id) ? "" : id, session.payModel->game_order_sn};
    });
}

void MVLCoreEntity::kxmvChannel_getPaySuccessCallBack(const Json& result) {
    reportOutcome(Outcome::paid, resultOfOrder(textOf(result, "order_id")));
}

void MVLCoreEntity::kxmvChannel_getPayFailCallBack(const Json& result) {
    reportOutcome(Outcome::failed, resultOfOrder(textOf(result, "order_id")));
}

void MVLCoreEntity::kxmvChannel_getPayCancelCallBack(const Json& result) {
    reportOutcome(Outcome::cancelled, resultOfOrder(textOf(result, "order_id")));
}

void MVLCoreEntity::reportOutcome(Outcome outcome, const PayResult& result) {
    hopToMain([this, outcome, order = Json{{"order_id", result.order_id}, {"cpOrder", result.cpOrder}}] {
        switch (outcome) {
            case Outcome::paid:
                tell(&MVLCoreEntityDelegate::getPaySuccessCallBack, order);
                return props().postOrderNotification("1");
            case Outcome::failed:
                tell(&MVLCoreEntityDelegate::getPayFailCallBack, order);
                return props().postOrderNotification("-1");
            case Outcome::cancelled:
                tell(&MVLCoreEntityDelegate::getPayCancelCallBack, order);
                return props().postOrderNotification("0");
        }
    });
}

// Logout

void MVLCoreEntity::clearSession() {
    isStartTimer_ = false;
    session_.set({});
}

void MVLCoreEntity::kxmv_logout() {
    if (elsewhere([this] { kxmv_logout(); })) return;
    isTestSuccess_ = false;
    clearSession();
    channel().kxmvChannel_logout();
    os::log("zeku logout");
}

void MVLCoreEntity::kxmvChannel_logOutCallBack(const std::string&) {
    clearSession();
    tell(&MVLCoreEntityDelegate::logOutCallBack, "success");
    props().props_logout();
    os::log("zeku logOutCallBack");
}

// The props center

void MVLCoreEntity::kxmv_openGmShop() {
    if (elsewhere([this] { kxmv_openGmShop(); })) return;
    os::log("kxsdk: 打开道具商城");
    if (os::text::split(settings::text("propmall_position"), ",").size() == 2)
        return kxmv_openThreeInOneEntrance();
    if (isOpenGiftProps_.enter()) props().props_openPropsShop();
}

void MVLCoreEntity::kxmv_openResourceStore() {
    if (elsewhere([this] { kxmv_openResourceStore(); })) return;
    os::log("kxsdk: 打开无限资源阁");
    if (isOpenHallProps_.enter()) props().props_openResourceStore();
}

void MVLCoreEntity::kxmv_openSuperDiscount() {
    if (elsewhere([this] { kxmv_openSuperDiscount(); })) return;
    os::log("kxsdk: 超级折扣");
    if (isOpenDiscountProps_.enter()) props().props_openSuperDiscount();
}

void MVLCoreEntity::kxmv_openThreeInOneEntrance() {
    if (elsewhere([this] { kxmv_openThreeInOneEntrance(); })) return;
    os::log("kxsdk: 超级折扣三合一入口");
    if (isOpenThreeInOneEntrance_.enter()) props().props_OpenThreeInOneEntrance();
}

void MVLCoreEntity::props_rechargeCallBack(const std::string&) {
    tell(&MVLCoreEntityDelegate::rechargeCallBack, "openChargeView");
}

// The application's events

unsigned MVLCoreEntity::supportedInterfaceOrientationsForWindow(Application& application,
                                                                os::ui::Window* window) {
    const auto mask = configuredOrientationMask();
    return mask ? *mask : channel().supportedInterfaceOrientationsForWindow(application, window);
}

void MVLCoreEntity::applicationWillResignActive(Application& application) {
    if (elsewhere([this, &application] { applicationWillResignActive(application); })) return;
    channel().applicationWillResignActive(application);
}

void MVLCoreEntity::applicationDidEnterBackground(Application& application) {
    if (elsewhere([this, &application] { applicationDidEnterBackground(application); })) return;
    channel().applicationDidEnterBackground(application);
}

void MVLCoreEntity::applicationWillEnterForeground(Application& application) {
    if (elsewhere([this, &application] { applicationWillEnterForeground(application); })) return;
    channel().applicationWillEnterForeground(application);
}

void MVLCoreEntity::applicationDidBecomeActive(Application& application) {
    if (elsewhere([this, &application] { applicationDidBecomeActive(application); })) return;
    channel().applicationDidBecomeActive(application);
}

void MVLCoreEntity::applicationWillTerminate(Application& application) {
    if (elsewhere([this, &application] { applicationWillTerminate(application); })) return;
    channel().applicationWillTerminate(application);
}

void MVLCoreEntity::didRegisterForRemoteNotificationsWithDeviceToken(Application& application,
                                                                     const std::string& token) {
    channel().didRegisterForRemoteNotificationsWithDeviceToken(application, token);
}

void MVLCoreEntity::didFailToRegisterForRemoteNotificationsWithError(Application& application,
                                                                     const std::string& error) {
    channel().didFailToRegisterForRemoteNotificationsWithError(application, error);
}

bool MVLCoreEntity::handleOpenURL(Application& application, const std::string& url) {
    channel().handleOpenURL(application, url);
    return true;
}

bool MVLCoreEntity::openURL(Application& application, const std::string& url, const Json& options) {
    channel().openURL(application, url, options);
    return true;
}

bool MVLCoreEntity::openURL(Application& application, const std::string& url,
                            const std::string& sourceApplication, const Json& annotation) {
    channel().openURL(application, url, sourceApplication, annotation);
    return true;
}

bool MVLCoreEntity::continueUserActivity(Application& application, const Json& userActivity,
                                         const os::runtime::app::RestorationHandler& restorationHandler) {
    channel().continueUserActivity(application, userActivity, restorationHandler);
    return true;
}

}  // namespace kx
