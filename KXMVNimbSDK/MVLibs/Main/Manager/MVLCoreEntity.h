#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXReentryGuard.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXDetectParam.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVTool.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/MVLCoreEntityDelegate.h"
#include "libKXMVNimbChannel/KXMVNimbChannelDelegate.h"
#include "os/dispatch/Timer.h"
#include "os/foundation/NotificationCenter.h"
#include "os/runtime/ApplicationDelegate.h"

namespace os::ui {
class View;
}

namespace kx {

/// The platform core: the one object a game drives, in this order: launch, listener, login, server
/// entry, role report, then orders and pages, and logout. Results go to the listener. Every call is
/// safe on any thread: off the main thread, the work is queued for the main queue. The launch itself
/// belongs on the main thread.
class MVLCoreEntity final : public KXMVNimbChannelDelegate,
                            public KXPropsSDKDelegate,
                            public std::enable_shared_from_this<MVLCoreEntity> {
public:
    using Application = os::ui::Application;

    static MVLCoreEntity& sharedInstance();

    /// The listener is held weakly: keep your shared_ptr for as long as you want results.
    void kxmv_setStartLoginListener(std::weak_ptr<MVLCoreEntityDelegate> listener);

    /// A repeat within 3 seconds is ignored. Until the platform's init has succeeded (see initCode())
    /// the call only sends the init again, and the game has to call again.
    void kxmv_nimbLoginStart();
    void kxmv_nimbLoginWithGameId(const std::string& /*gameId*/) { kxmv_nimbLoginStart(); }

    void kxmv_canEnterGameWithServiceID(const std::string& serviceID, const std::string& serviceName);

    /// `role` is a dictionary, JSON text or its bytes, with "role_id", "role_name", "role_level",
    /// "service_id" and "service_name", and optionally "power_value", "money", "experience", "describe"
    /// and "role_type" ("createrole" or "enterserver"). A repeat within a second is ignored.
    void kxmv_superRoleUpdate(const os::Json& role);

    /// `order` comes in the same forms, with "good_id", "good_name", "game_order_sn", "money" and
    /// optionally "remark". It needs an accepted role report. A repeat within a second is ignored.
    void kxmv_superOrder(const os::Json& order);

    void kxmv_logout();

    // Each page opening ignores a repeat within 2 seconds.
    void kxmv_openGmShop();
    void kxmv_openResourceStore();
    void kxmv_openSuperDiscount();
    void kxmv_openThreeInOneEntrance();

    /// Lists server openings ("serviceName", "openTime"), scrolled to the given row.
    void openKaifuListView(const os::Json& rows, int64_t indexFirst);

    // The application's events. Forward the launch always, and the others unless KXHookUtils does.

    /// Blocks for as long as the configuration plist wants the launch screen held.
    bool didFinishLaunchingWithOptions(Application& application, const os::Json& options = nullptr);
    void applicationWillResignActive(Application& application);
    void applicationDidEnterBackground(Application& application);
    void applicationWillEnterForeground(Application& application);
    void applicationDidBecomeActive(Application& application);
    void applicationWillTerminate(Application& application);
    void didRegisterForRemoteNotificationsWithDeviceToken(Application& application, const std::string& token);
    void didFailToRegisterForRemoteNotificationsWithError(Application& application, const std::string& error);
    /// The channel takes no remote notifications.
    void didReceiveRemoteNotification(Application& /*application*/, const os::Json& /*userInfo*/) {}
    bool handleOpenURL(Application& application, const std::string& url);
    bool openURL(Application& application, const std::string& url, const os::Json& options);
    bool openURL(Application& application, const std::string& url, const std::string& sourceApplication,
                 const os::Json& annotation);
    bool continueUserActivity(Application& application, const os::Json& userActivity,
                              const os::runtime::app::RestorationHandler& restorationHandler);
    /// 2 is portrait, 24 is both landscapes.
    unsigned supportedInterfaceOrientationsForWindow(Application& application, os::ui::Window* window);

    // State. Unset texts are empty.

    std::shared_ptr<MVLCoreEntityDelegate> delegate() const { return delegate_.get().lock(); }
    std::string platform_id() const { return platform_id_.get(); }
    /// The launch sets the channel's. On the test platform "1" a chooser decides each payment's outcome.
    void setPlatform_id(std::string platformId) { platform_id_.set(std::move(platformId)); }
    /// 200 once the platform's init has succeeded.
    int64_t initCode() const { return initCode_; }
    /// "1" when the server has switched logins to the alt-account list.
    std::string extend_status() const { return extend_status_.get(); }
    /// The last answers to a platform login and a role report, whatever their code.
    os::Json loginResponse() const { return loginResponse_.get(); }
    os::Json rolesurperdic() const { return rolesurperdic_.get(); }

    // A logout clears these.
    std::string super_user_id() const;
    std::shared_ptr<const KXJSuperRoleModel> roleModel() const;
    std::string roleLevel() const;
    std::optional<KXJJoyPayModel> payModel() const;
    bool isTestSuccess() const { return isTestSuccess_; }

    // For the game's own use: the SDK reads none of them.
    std::shared_ptr<void> sdkDelegate() const { return sdkDelegate_.get(); }
    void setSdkDelegate(std::shared_ptr<void> delegate) { sdkDelegate_.set(std::move(delegate)); }
    std::shared_ptr<os::ui::View> coverView() const { return coverView_.get(); }
    void setCoverView(std::shared_ptr<os::ui::View> view) { coverView_.set(std::move(view)); }
    bool isStartTimer() const { return isStartTimer_; }
    void setIsStartTimer(bool value) { isStartTimer_ = value; }

    /// Stops following the network status, and so stops sending the init at each change.
    void removeNetworkListener();

private:
    enum class Outcome { paid, failed, cancelled };

    struct PayResult {
        std::string order_id;
        std::string cpOrder;
    };

    struct Session {
        std::string super_user_id;
        std::shared_ptr<const KXJSuperRoleModel> roleModel;
        std::optional<KXJJoyPayModel> payModel;
        /// The game's order number of every accepted order, by platform order id: results come late.
        std::map<std::string, std::string> cpOrders;
    };

    MVLCoreEntity() = default;

    void kxmvChannel_NimbGetChannelLoginCallBack(const os::Json& login) override;
    void kxmvChannel_getUpdateRoleCallBack(const os::Json& result) override;
    void kxmvChannel_getPaySuccessCallBack(const os::Json& result) override;
    void kxmvChannel_getPayFailCallBack(const os::Json& result) override;
    void kxmvChannel_getPayCancelCallBack(const os::Json& result) override;
    void kxmvChannel_logOutCallBack(const std::string& result) override;

    void props_logout() override { kxmv_logout(); }
    void props_order(const std::string& order) override { kxmv_superOrder(order); }
    void props_rechargeCallBack(const std::string& request) override;

    template <class Argument>
    void tell(void (MVLCoreEntityDelegate::*callback)(const Argument&),
              const std::type_identity_t<Argument>& argument) const;

    /// Off the main thread, queues `call` for the main queue and answers true.
    static bool elsewhere(std::function<void()> call);
    void becomeDelegate();
    void initBaseDatas();
    void listenNetwork();
    void networkStatusChanged(bool reachable);
    void initSDKByLogin(int resends = 0);
    void initAnswered(const os::Json& answer, bool sentByLogin);
    void finishStartUp();

    void platformLogin();
    void openEnterView();
    void loginAnswered(const os::Json& answer);
    void reportLogin(const std::string& superUserId, const std::string& token);
    void setSuper_user_id(const std::string& superUserId);
    void clearSession();

    void roleAnswered(KXJSuperRoleModel role, const os::Json& fields, const os::Json& answer);

    void testLogic(const os::Json& order, const std::string& cpOrder);
    void orderAnswered(KXJJoyPayModel order, const KXJSuperRoleModel& role, const os::Json& fields,
                       const os::Json& answer);
    void openPayView(const KXJJoyPayModel& order);
    PayResult resultOfOrder(const std::string& orderId) const;
    void reportOutcome(Outcome outcome, const PayResult& result);

    os::Guarded<std::weak_ptr<MVLCoreEntityDelegate>> delegate_;
    os::Guarded<std::string> platform_id_;
    os::Guarded<std::string> extend_status_;
    os::Guarded<os::Json> loginResponse_;
    os::Guarded<os::Json> rolesurperdic_;
    os::Guarded<Session> session_;
    std::atomic<int64_t> initCode_ = 0;
    std::atomic<bool> isTestSuccess_ = false;

    os::Guarded<std::shared_ptr<void>> sdkDelegate_;
    os::Guarded<std::shared_ptr<os::ui::View>> coverView_;
    std::atomic<bool> isStartTimer_ = false;

    KXReentryGuard isLogin_{std::chrono::seconds(3)};
    KXReentryGuard isRoleReport_{std::chrono::seconds(1)};
    KXReentryGuard isPayData_{std::chrono::seconds(1)};
    KXReentryGuard isOpenGiftProps_{std::chrono::seconds(2)};
    KXReentryGuard isOpenHallProps_{std::chrono::seconds(2)};
    KXReentryGuard isOpenDiscountProps_{std::chrono::seconds(2)};
    KXReentryGuard isOpenThreeInOneEntrance_{std::chrono::seconds(2)};

    SKXMVTool tool_;
    SKXDetectParam detect_;
    os::Guarded<os::dispatch::Timer> initResend_;
    os::foundation::NotificationCenter::Token networkObserver_;
};

}  // namespace kx
