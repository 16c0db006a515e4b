#pragma once

#include <cstdint>

namespace os::process {

/// Goes up in a child at every fork, so that what a thread keeps about its process (its pid, whether
/// it is the first thread) can be asked again there for the cost of a load instead of a system call.
uint64_t forkGeneration();

}  // namespace os::process
