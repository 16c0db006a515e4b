/*
 * Selects WebKit for web views when an X11 or Wayland display is set; otherwise FAIL or GTEST_SKIP
 * returns first and leaves the engine unchanged.
 */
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
    os::web::WebView::setEngine(os::web::Engine::webKit);
}

}  // namespace kx::test
