#pragma once

#include <cstddef>
#include <string>

namespace kx::test {

/// What the heap holds at this moment, as the allocator counts it, for bounds on memory.
size_t heapBytesInUse();

/// An XML property list of `levels` arrays, each inside the one before.
std::string nestedXmlPlist(size_t levels);
/// A binary property list of `levels` arrays, each holding the one before `references` times: one
/// reference makes a chain, two make a list whose copies double at every level.
std::string nestedBinaryPlist(size_t levels, size_t references = 1);

}  // namespace kx::test
