#pragma once

#include <string>

#include "os/foundation/Value.h"

namespace kx {

/// A role report that the SDK server has accepted, on its way to the channel. Unset texts are empty.
struct KXMVChannelRoleInfo {
    std::string serviceId;
    std::string serviceName;
    std::string roleId;  ///< the platform's role id, not the game's own
    std::string roleName;
    std::string roleLevel;
    std::string powerValue;
    os::Json params;          ///< the fields posted with the role report
    os::Json responseObject;  ///< the last platform-login answer
};

}  // namespace kx
