#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "libKXMVNimbChannel/KXMVChannelOrderInfo.h"
#include "libKXMVNimbChannel/KXMVChannelRoleInfo.h"
#include "libKXMVNimbChannel/KXMVNimbChannelDelegate.h"
#include "os/foundation/Guarded.h"
#include "os/foundation/NotificationCenter.h"
#include "os/runtime/ApplicationDelegate.h"

namespace kx {

/// The adapter between the platform core and the distribution channel's SDK. Safe on any thread.
class libKXMVNimbChannel {
public:
    using Application = os::ui::Application;

    static libKXMVNimbChannel& sharedInstance();

    std::string platformId() const { return "40061"; }
    std::string loginUrl() const;
    std::string orderUrl() const;

    /// Whether the health notice is shown at launch whatever the platform id.
    bool is_sp_jk() const { return is_sp_jk_; }
    void setIs_sp_jk(bool value) { is_sp_jk_ = value; }

    /// The keys of the application-delegate methods that the channel wants to see.
    std::vector<std::string> platformApplicationDelegateFunctions() const;

    /// The channel SDK's start: 0 pending, 1 started, -1 failed.
    int32_t initSign() const { return initSign_; }
    /// The level of the last role report, which later payments pass on.
    std::string roleLevel() const { return roleLevel_.get(); }

    std::shared_ptr<KXMVNimbChannelDelegate> delegate() const { return delegate_.get().lock(); }
    void setDelegate(std::weak_ptr<KXMVNimbChannelDelegate> delegate) { delegate_.set(std::move(delegate)); }
    void kxmvChannel_setStartLoginListener(std::weak_ptr<KXMVNimbChannelDelegate> delegate);

    /// Starts the channel SDK. `application` is kept for a re-start.
    bool didFinishLaunchingWithOptions(Application& application, const os::Json& launchOptions);

    /// Waits for a pending start. After a failed start it only starts the channel SDK again.
    void kxmvChannel_nimbLoginStart();
    void kxmvChannel_superRoleUpdate(KXMVChannelRoleInfo role);
    void kxmvChannel_superOrder(KXMVChannelOrderInfo order);
    void kxmvChannel_logout();
    /// The network has become reachable. This channel has no use for that.
    void kxmvAfterNerwork_init() {}

    // Passed to the channel SDK at once. Those that answer a boolean always answer true.
    void applicationWillResignActive(Application& application);
    void applicationDidEnterBackground(Application& application);
    void applicationWillEnterForeground(Application& application);
    void applicationDidBecomeActive(Application& application);
    void applicationWillTerminate(Application& application);
    void didRegisterForRemoteNotificationsWithDeviceToken(Application& application, const std::string& token);
    void didFailToRegisterForRemoteNotificationsWithError(Application& application, const std::string& error);
    unsigned supportedInterfaceOrientationsForWindow(Application& application, os::ui::Window* window);
    bool handleOpenURL(Application& application, const std::string& url);
    bool openURL(Application& application, const std::string& url, const os::Json& options);
    bool openURL(Application& application, const std::string& url, const std::string& sourceApplication,
                 const os::Json& annotation);
    bool continueUserActivity(Application& application, const os::Json& userActivity,
                              const os::runtime::app::RestorationHandler& restorationHandler);

private:
    struct Launch {
        Application* application = nullptr;
        os::Json launchOptions;
        std::vector<os::foundation::NotificationCenter::Token> observers;
    };

    libKXMVNimbChannel() = default;

    void initSDKWithApplication(Application& application, const os::Json& launchOptions);

    void ptVexInitResult(const os::Json& userInfo);
    void ptVexLoginResult(const os::Json& userInfo);
    /// The platform learns the real-name state from its own login answer.
    void ptVexRealAuthResult(const os::Json&) {}
    void ptVexLogoutResult(const os::Json& userInfo);
    void ptVexRechargeResult(const os::Json& userInfo);

    template <class Argument>
    void notify(void (KXMVNimbChannelDelegate::*callback)(const Argument&),
                const std::type_identity_t<Argument>& argument) const {
        if (const auto listener = delegate()) (*listener.*callback)(argument);
    }

    std::atomic<bool> is_sp_jk_ = false;
    std::atomic<int32_t> initSign_ = 0;
    os::Guarded<std::weak_ptr<KXMVNimbChannelDelegate>> delegate_;
    os::Guarded<std::string> roleLevel_;
    os::Guarded<Launch> launch_;
};

}  // namespace kx
