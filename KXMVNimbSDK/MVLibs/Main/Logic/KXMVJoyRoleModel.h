#pragma once

#include <string>

#include "os/foundation/Model.h"

namespace kx {

/// The earlier form of KXJSuperRoleModel, without role_type.
struct KXMVJoyRoleModel {
    std::string power_value;
    std::string super_user_id;
    std::string role_id;
    std::string superrole_id;
    std::string game_id;
    std::string service_id;
    std::string service_name;
    std::string role_name;
    std::string role_level;
    std::string describe;
    std::string money;
    std::string experience;
    std::string platform_id;

    OS_MODEL_FIELDS(power_value, super_user_id, role_id, superrole_id, game_id, service_id, service_name,
                    role_name, role_level, describe, money, experience, platform_id)
};

}  // namespace kx
