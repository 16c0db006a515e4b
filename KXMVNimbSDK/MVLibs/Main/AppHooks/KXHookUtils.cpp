#include "KXMVNimbSDK/MVLibs/Main/AppHooks/KXHookUtils.h"

#include <algorithm>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXOrientationMask.h"
#include "libKXMVNimbChannel/libKXMVNimbChannel.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"
#include "os/ui/Application.h"

namespace kx {
namespace {

namespace app = os::runtime::app;
using os::runtime::Class;
using os::runtime::Selector;
using os::ui::Application;
using Bridge = libKXMVNimbChannel;

std::string capitalized(std::string_view word) {
    return word.empty() ? std::string() : os::text::uppercase(word.substr(0, 1)).append(word.substr(1));
}

/// "application:openURL:options:" has the key "openURLOptions".
std::string methodKey(std::string_view methodName) {
    constexpr std::string_view kPrefix = "application:";
    if (methodName.starts_with(kPrefix)) methodName.remove_prefix(kPrefix.size());

    std::string key;
    for (const auto& segment : os::text::split(methodName, ":"))
        key += key.empty() ? segment : capitalized(segment);
    return key;
}

bool channelWants(std::string_view methodName) {
    const auto keys = Bridge::sharedInstance().platformApplicationDelegateFunctions();
    return std::ranges::find(keys, methodKey(methodName)) != keys.end();
}

/// From now on `method` runs the host's implementation and then `afterHost`, which gives the answer.
template <class R, class... Args, class AfterHost>
void hookMethod(Class& host, Selector<R(Args...)> method, AfterHost afterHost) {
    const auto current = host.implementation(method);
    if (!current)
        return os::log("!!!!!!!!!!!!!" + host.name() + "未实现系统代理方法-" + std::string(method.name));

    const auto hookedName = "hooked" + capitalized(method.name);
    const Selector<R(Args...)> hooked{hookedName};
    host.addMethod(hooked, [current, afterHost](os::runtime::Object& self, Args... args) -> R {
        current(self, args...);
        return afterHost(args...);
    });
    // An inherited method becomes the class's own, so that it still runs and the ancestor stays as it is.
    host.addMethod(method, current);
    host.exchangeImplementations(method, hooked);
}

/// A call that answers nothing. The host can switch its forwarding off.
template <class... Args>
void hookEvent(Class& host, Selector<void(Args...)> method, void (Bridge::*forward)(Args...)) {
    if (!channelWants(method.name)) return;
    hookMethod(host, method, [key = methodKey(method.name), forward](Args... args) {
        if (!KXHookUtils::sharedInstance().isExitsfunctionName(key))
            (Bridge::sharedInstance().*forward)(args...);
    });
}

/// A link or user activity. It always counts as handled.
template <class... Args>
void hookOpening(Class& host, Selector<bool(Args...)> method,
                 std::type_identity_t<bool (Bridge::*)(Args...)> forward) {
    if (!channelWants(method.name)) return;
    hookMethod(host, method, [forward](Args... args) {
        (Bridge::sharedInstance().*forward)(args...);
        return true;
    });
}

unsigned orientationMask(Application& application, os::ui::Window* window) {
    if (channelWants(app::supportedInterfaceOrientationsForWindow.name)) {
        return Bridge::sharedInstance().supportedInterfaceOrientationsForWindow(application, window);
    }

    if (const auto mask = configuredOrientationMask()) return *mask;

    using enum os::ui::Orientation;
    const auto orientation = application.statusBarOrientation();
    return orientation == Portrait || orientation == PortraitUpsideDown ? kPortraitMask : kLandscapeMask;
}

}  // namespace

KXHookUtils& KXHookUtils::sharedInstance() {
    static auto& instance = *new KXHookUtils;
    return instance;
}

void KXHookUtils::hookUtilsWithClassName(std::string_view className) {
    Class* const found = os::runtime::classNamed(className);
    if (!found) return os::log("!!!!!!!!!!!!!did not find AppDelegate class!");
    Class& host = *found;

    hookEvent(host, app::applicationWillResignActive, &Bridge::applicationWillResignActive);
    hookEvent(host, app::applicationDidEnterBackground, &Bridge::applicationDidEnterBackground);
    hookEvent(host, app::applicationWillEnterForeground, &Bridge::applicationWillEnterForeground);
    hookEvent(host, app::applicationDidBecomeActive, &Bridge::applicationDidBecomeActive);
    hookEvent(host, app::applicationWillTerminate, &Bridge::applicationWillTerminate);
    hookEvent(host, app::didRegisterForRemoteNotificationsWithDeviceToken,
              &Bridge::didRegisterForRemoteNotificationsWithDeviceToken);
    hookEvent(host, app::didFailToRegisterForRemoteNotificationsWithError,
              &Bridge::didFailToRegisterForRemoteNotificationsWithError);
    // The bridge takes no remote notifications, so their delivery stays the host's alone.
    hookMethod(host, app::supportedInterfaceOrientationsForWindow, orientationMask);
    hookOpening(host, app::openURLOptions, &Bridge::openURL);
    hookOpening(host, app::handleOpenURL, &Bridge::handleOpenURL);
    hookOpening(host, app::openURLSourceApplicationAnnotation, &Bridge::openURL);
    hookOpening(host, app::continueUserActivityRestorationHandler, &Bridge::continueUserActivity);
}

bool KXHookUtils::isExitsfunctionName(std::string_view methodKey) const {
    return os::textOf(functionNameDic_, methodKey) == "1";
}

}  // namespace kx
