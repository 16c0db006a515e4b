#pragma once

#include <string_view>

namespace os::runtime {

/// Names a method and fixes its signature, so that registering and calling it are checked by the compiler.
template <class Signature>
struct Selector {
    std::string_view name;
};

}  // namespace os::runtime
