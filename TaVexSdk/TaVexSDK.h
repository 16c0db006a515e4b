#pragma once

#include <string>

#include "os/foundation/Value.h"
#include "os/runtime/ApplicationDelegate.h"

/// A stand-in for the distribution channel's SDK. TaVexSimulator decides how it answers.
namespace tavex {

// Outcomes are posted on the default notification center, from the channel's own queue.
inline constexpr char kTaVexSDKNotiInitDidFinished[] = "kTaVexSDKNotiInitDidFinished";
/// A success also carries "uid", "user_token" and "user_logintime".
inline constexpr char kTaVexSDKNotiLogin[] = "kTaVexSDKNotiLogin";
inline constexpr char kTaVexSDKNotiRealAuth[] = "kTaVexSDKNotiRealAuth";
inline constexpr char kTaVexSDKNotiLogout[] = "kTaVexSDKNotiLogout";
/// Also carries "orderId" (the channel's own) and "cpOrderId" (the payment's `cpOrderID`).
inline constexpr char kTaVexSDKNotiRecharge[] = "kTaVexSDKNotiRecharge";

/// The user-info key of every outcome's result code.
inline constexpr char kTaVexSDKKeyError[] = "kTaVexSDKKeyError";

inline constexpr int kSuccess = 0;
inline constexpr int kPayFailed = -400;
inline constexpr int kPayCancelled = -401;

struct TaVexSDKInitConfig {
    std::string gameid;
};

struct TaVexSDKGameRoleInfo {
    std::string gameRoleID;
    std::string serverId;
    std::string serverName;
    std::string gameRoleName;
    std::string gameUserLevel;
    std::string vipLevel;
    std::string partyName;
    std::string fightPower;
    std::string gameUserBalance;
    std::string creatTime;
};

struct TaVexSDKPayOrderInfo {
    std::string goodsID;
    std::string productName;
    std::string cpOrderID;
    float amount = 0;
    int count = 0;
};

class TaVexSDK {
public:
    using Application = os::ui::Application;

    static TaVexSDK& defaultInstance();

    void initWithConfig(const TaVexSDKInitConfig& config, Application& application,
                        const os::Json& launchOptions);
    void login();
    void logout();
    void updateRoleInfoWith(const TaVexSDKGameRoleInfo& roleInfo, bool isCreate);
    void payOrderInfo(const TaVexSDKPayOrderInfo& orderInfo, const TaVexSDKGameRoleInfo& roleInfo);

    void applicationWillResignActive(Application& application);
    void applicationDidEnterBackground(Application& application);
    void applicationWillEnterForeground(Application& application);
    void applicationDidBecomeActive(Application& application);
    void applicationWillTerminate(Application& application);
    void didRegisterForRemoteNotificationsWithDeviceToken(Application& application, const std::string& token);
    void didFailToRegisterForRemoteNotificationsWithError(Application& application, const std::string& error);
    unsigned supportedInterfaceOrientationsForWindow(Application& application, os::ui::Window* window);

    // These answer whether the link was the channel's own. The stand-in has none.
    bool openURL(const std::string& url, Application& application);
    bool openURL(const std::string& url, Application& application, const os::Json& options);
    bool openURL(const std::string& url, const std::string& sourceApplication, Application& application,
                 const os::Json& annotation);
    bool continueUserActivity(Application& application, const os::Json& userActivity,
                              const os::runtime::app::RestorationHandler& restorationHandler);

private:
    TaVexSDK() = default;
};

}  // namespace tavex
