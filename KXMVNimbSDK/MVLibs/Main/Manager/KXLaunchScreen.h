#pragma once

#include <string_view>

namespace kx {

/// The launch-screen hold and the health notice that follows it. Main thread only.
class KXLaunchScreen {
public:
    KXLaunchScreen() = delete;

    /// Blocks for the time that the configuration plist asks for, and arranges for the health notice
    /// where the platform or its channel requires one.
    static void hold(std::string_view platformId);
};

}  // namespace kx
