#pragma once

#include <functional>
#include <string>

#include "os/foundation/Value.h"
#include "os/runtime/Selector.h"

namespace os::ui {
class Application;
class Window;
}  // namespace os::ui

/// The methods that a host's application-delegate class may have.
namespace os::runtime::app {

using RestorationHandler = std::function<void(const Json& restoredObjects)>;
using FetchCompletionHandler = std::function<void(int fetchResult)>;

using LifecycleSelector = Selector<void(ui::Application&)>;

inline constexpr Selector<bool(ui::Application&, const Json& options)> didFinishLaunchingWithOptions{
    "application:didFinishLaunchingWithOptions:"};

inline constexpr LifecycleSelector applicationWillResignActive{"applicationWillResignActive:"};
inline constexpr LifecycleSelector applicationDidEnterBackground{"applicationDidEnterBackground:"};
inline constexpr LifecycleSelector applicationWillEnterForeground{"applicationWillEnterForeground:"};
inline constexpr LifecycleSelector applicationDidBecomeActive{"applicationDidBecomeActive:"};
inline constexpr LifecycleSelector applicationWillTerminate{"applicationWillTerminate:"};

inline constexpr Selector<void(ui::Application&, const std::string& token)>
    didRegisterForRemoteNotificationsWithDeviceToken{
        "application:didRegisterForRemoteNotificationsWithDeviceToken:"};
inline constexpr Selector<void(ui::Application&, const std::string& error)>
    didFailToRegisterForRemoteNotificationsWithError{
        "application:didFailToRegisterForRemoteNotificationsWithError:"};
inline constexpr Selector<void(ui::Application&, const Json& userInfo)> didReceiveRemoteNotification{
    "application:didReceiveRemoteNotification:"};
inline constexpr Selector<void(ui::Application&, const Json& userInfo, const FetchCompletionHandler&)>
    didReceiveRemoteNotificationFetchCompletionHandler{
        "application:didReceiveRemoteNotification:fetchCompletionHandler:"};

inline constexpr Selector<unsigned(ui::Application&, ui::Window*)> supportedInterfaceOrientationsForWindow{
    "application:supportedInterfaceOrientationsForWindow:"};

inline constexpr Selector<bool(ui::Application&, const std::string& url, const Json& options)> openURLOptions{
    "application:openURL:options:"};
inline constexpr Selector<bool(ui::Application&, const std::string& url)> handleOpenURL{
    "application:handleOpenURL:"};
inline constexpr Selector<bool(ui::Application&, const std::string& url, const std::string& sourceApplication,
                               const Json& annotation)>
    openURLSourceApplicationAnnotation{"application:openURL:sourceApplication:annotation:"};
inline constexpr Selector<bool(ui::Application&, const Json& userActivity, const RestorationHandler&)>
    continueUserActivityRestorationHandler{"application:continueUserActivity:restorationHandler:"};

}  // namespace os::runtime::app
