/*
 * Forwards the game's calls to TaVexSimulator, which keeps a log of them and plays the channel.
 * Start, login, logout and payment are first recorded and then handed over as requests, whose
 * outcome arrives later as a notification and not as a return value. The remaining calls are only
 * recorded, and those that must return something answer at once.
 */
#include "TaVexSdk/TaVexSDK.h"

#include "TaVexSdk/TaVexSimulator.h"

namespace tavex {

// Lets both records be written straight into the recorded JSON, with the field names as keys. A
// field added to a struct must be added here too, or it will be missing from the log. The macros
// have to stay in the namespace of the structs, where the JSON library looks for the conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TaVexSDKGameRoleInfo, gameRoleID, serverId, serverName, gameRoleName,
                                   gameUserLevel, vipLevel, partyName, fightPower, gameUserBalance, creatTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TaVexSDKPayOrderInfo, goodsID, productName, cpOrderID, amount, count)

namespace {

TaVexSimulator& simulator() {
    return TaVexSimulator::sharedInstance();
}

}  // namespace

TaVexSDK& TaVexSDK::defaultInstance() {
    // Created on first use and never destroyed, so the reference stays valid even while other
    // statics are being torn down at exit.
    static auto& instance = *new TaVexSDK;
    return instance;
}

void TaVexSDK::initWithConfig(const TaVexSDKInitConfig& config, Application&, const os::Json& launchOptions) {
    simulator().record("initWithConfig", {{"gameid", config.gameid}, {"launchOptions", launchOptions}});
    simulator().receive({Request::start});
}

void TaVexSDK::login() {
    simulator().record("login");
    simulator().receive({Request::login});
}

void TaVexSDK::logout() {
    simulator().record("logout");
    simulator().receive({Request::logout});
}

void TaVexSDK::updateRoleInfoWith(const TaVexSDKGameRoleInfo& roleInfo, bool isCreate) {
    simulator().record("updateRoleInfoWith", {{"roleInfo", roleInfo}, {"isCreate", isCreate}});
}

void TaVexSDK::payOrderInfo(const TaVexSDKPayOrderInfo& orderInfo, const TaVexSDKGameRoleInfo& roleInfo) {
    simulator().record("payOrderInfo", {{"orderInfo", orderInfo}, {"roleInfo", roleInfo}});
    // The order travels with the request, since a held payment is later found by its cpOrderID and
    // the server notice is built from it. The role is only recorded.
    simulator().receive({Request::payment, orderInfo});
}

void TaVexSDK::applicationWillResignActive(Application&) {
    simulator().record("applicationWillResignActive");
}

void TaVexSDK::applicationDidEnterBackground(Application&) {
    simulator().record("applicationDidEnterBackground");
}

void TaVexSDK::applicationWillEnterForeground(Application&) {
    simulator().record("applicationWillEnterForeground");
}

void TaVexSDK::applicationDidBecomeActive(Application&) {
    simulator().record("applicationDidBecomeActive");
}

void TaVexSDK::applicationWillTerminate(Application&) {
    simulator().record("applicationWillTerminate");
}

void TaVexSDK::didRegisterForRemoteNotificationsWithDeviceToken(Application&, const std::string& token) {
    simulator().record("didRegisterForRemoteNotificationsWithDeviceToken", {{"token", token}});
}

void TaVexSDK::didFailToRegisterForRemoteNotificationsWithError(Application&, const std::string& error) {
    simulator().record("didFailToRegisterForRemoteNotificationsWithError", {{"error", error}});
}

unsigned TaVexSDK::supportedInterfaceOrientationsForWindow(Application&, os::ui::Window*) {
    simulator().record("supportedInterfaceOrientationsForWindow");
    // The mask comes from the simulator, so setOrientationMask() changes the answer of later
    // calls; the default is 2 | 24 = 26.
    return simulator().orientationMask();
}

bool TaVexSDK::openURL(const std::string& url, Application&) {
    // The three overloads share one name in the log and differ by their keys: this one has "url"
    // alone.
    simulator().record("openURL", {{"url", url}});
    return false;
}

bool TaVexSDK::openURL(const std::string& url, Application&, const os::Json& options) {
    simulator().record("openURL", {{"url", url}, {"options", options}});
    return false;
}

bool TaVexSDK::openURL(const std::string& url, const std::string& sourceApplication, Application&,
                       const os::Json& annotation) {
    simulator().record("openURL",
                       {{"url", url}, {"sourceApplication", sourceApplication}, {"annotation", annotation}});
    return false;
}

bool TaVexSDK::continueUserActivity(Application&, const os::Json& userActivity,
                                    const os::runtime::app::RestorationHandler&) {
    // The restoration handler is neither called nor recorded.
    simulator().record("continueUserActivity", {{"userActivity", userActivity}});
    return false;
}

}  // namespace tavex
