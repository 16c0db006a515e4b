#pragma once

#include <string>
#include <string_view>

#include "os/foundation/Value.h"
#include "os/runtime/ApplicationDelegate.h"
#include "os/runtime/Runtime.h"

namespace kx {

/// Spares the game forwarding each application-delegate call: once the hook is installed, a call sent
/// through os::runtime runs the game's own method and then reaches the channel. The launch is never
/// hooked; the game always forwards it to MVLCoreEntity. Main thread only.
class KXHookUtils {
public:
    static KXHookUtils& sharedInstance();

    /// Hooks the methods that the class registered under this name has or inherits; the others are named
    /// in the log. Call it once: a second call for the same class takes the hooks out again.
    void hookUtilsWithClassName(std::string_view className);

    /// A life-cycle or push-registration method whose key ("applicationDidBecomeActive") maps to "1"
    /// here is not passed on to the channel. The game's own method still runs.
    os::Json& functionNameDic() { return functionNameDic_; }
    void setFunctionNameDic(os::Json switches) { functionNameDic_ = std::move(switches); }
    bool isExitsfunctionName(std::string_view methodKey) const;

private:
    KXHookUtils() = default;

    os::Json functionNameDic_ = os::Json::object();
};

}  // namespace kx
