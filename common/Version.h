#pragma once

namespace kx {

inline constexpr char kSdkVersion[] = "2.4.3";

/// What the servers know this client family by ("osType", "os_type").
inline constexpr char kOsType[] = "2";

}  // namespace kx
