#pragma once

#include <string>

#include "os/foundation/Model.h"

namespace kx {

/// The player's role as the game reports it. An empty field is unset.
struct KXJSuperRoleModel {
    std::string power_value;
    std::string super_user_id;  ///< the platform's user id
    std::string role_id;        ///< the game's own role id
    std::string superrole_id;   ///< the platform's role id, known once a report is accepted
    std::string game_id;
    std::string service_id;  ///< the game server (zone)
    std::string service_name;
    std::string role_name;
    std::string role_level;
    std::string describe;
    std::string money;
    std::string experience;
    std::string platform_id;
    std::string role_type;  ///< "createrole" or "enterserver"

    OS_MODEL_FIELDS(power_value, super_user_id, role_id, superrole_id, game_id, service_id, service_name,
                    role_name, role_level, describe, money, experience, platform_id, role_type)
};

}  // namespace kx
