#pragma once

namespace kx {

/// The props center's loading overlay. May be called on any thread.
class KXMVProgressView {
public:
    static void show() {}
    static void dissmiss() {}
};

}  // namespace kx
