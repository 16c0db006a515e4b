#pragma once

#include "os/foundation/Model.h"

namespace kx {

/// Tokens or chances that time online earns.
struct TimeRule {
    int64_t online_times = 0;  ///< minutes needed
    int64_t get_nums = 0;
    int64_t is_get = 0;  ///< 1 claimable, 2 claimed, otherwise not reached

    OS_MODEL_FIELDS(online_times, get_nums, is_get)
};

}  // namespace kx
