#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// Ends the run as a finding when a property does not hold.
inline void require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "not true that %s\n", property);
    std::abort();
}

}  // namespace fuzz
