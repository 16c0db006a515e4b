#pragma once

#include <optional>

#include "common/Settings.h"
#include "os/foundation/Value.h"

namespace kx {

inline constexpr unsigned kPortraitMask = 2;
inline constexpr unsigned kLandscapeMask = 24;

/// What "isLandscape" of the configuration plist asks for; nothing when it is blank.
inline std::optional<unsigned> configuredOrientationMask() {
    const auto isLandscape = settings::text("isLandscape");
    if (os::isBlank(isLandscape)) return std::nullopt;
    return isLandscape == "1" ? kLandscapeMask : kPortraitMask;
}

}  // namespace kx
