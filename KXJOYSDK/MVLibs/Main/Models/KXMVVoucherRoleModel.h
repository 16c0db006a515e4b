/*
 * Maps a role's name and ID, both kept as text.
 */
#pragma once

#include "os/foundation/Model.h"

namespace kx {

struct KXMVVoucherRoleModel {
    std::string roleName;
    std::string ID;

    OS_MODEL_FIELDS(roleName, ID)
};

}  // namespace kx
