#include "tests/support/WebEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "os/web/WebView.h"

namespace kx::test {

void useWebEngine() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        if (std::getenv("KX_REQUIRE_WEB_ENGINE")) FAIL() << "the web engine has no display: run under xvfb-run -a";
        GTEST_SKIP() << "the web engine has no display: run under xvfb-run -a";
    }
    // The accessibility bridge would hold a bus connection for the life of the process, which the
    // leak checker reports; nothing reads an off-screen page aloud.
    setenv("NO_AT_BRIDGE", "1", 1);
    os::web::WebView::setEngine(os::web::Engine::webKit);
}

}  // namespace kx::test
