#pragma once

#include "os/foundation/Model.h"

namespace kx {

/// One alt account.
struct KXMVEnterModel {
    std::optional<std::string> role_name;
    std::optional<std::string> service_name;
    std::string super_user_id;
    std::string token;

    OS_MODEL_FIELDS(role_name, service_name, super_user_id, token)
};

}  // namespace kx
