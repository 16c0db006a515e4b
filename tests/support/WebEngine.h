#pragma once

namespace kx::test {

/// Has the web views made from now on show their pages in the web engine. Without a display the
/// test is skipped, unless KX_REQUIRE_WEB_ENGINE is set, as the test command sets it: then it fails.
/// Call it from SetUp() or at the start of a test.
void useWebEngine();

}  // namespace kx::test
