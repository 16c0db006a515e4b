#pragma once

#include <string>

#include "os/foundation/Model.h"

namespace kx {

/// An order of the game or of the props center. An empty field is unset.
struct KXJJoyPayModel {
    std::string good_id;
    std::string good_name;
    std::string role_id;
    std::string superrole_id;
    std::string game_order_sn;  ///< the game's own order number
    std::string package;
    std::string money;
    std::string service_id;
    std::string service_name;
    std::string role_name;
    std::string role_level;
    std::string platform_id;
    std::string super_user_id;
    std::string remark;        ///< passed through for the game
    std::string superOrderID;  ///< the platform's order id, from the order answer

    OS_MODEL_FIELDS(good_id, good_name, role_id, superrole_id, game_order_sn, package, money, service_id,
                    service_name, role_name, role_level, platform_id, super_user_id, remark, superOrderID)
};

}  // namespace kx
