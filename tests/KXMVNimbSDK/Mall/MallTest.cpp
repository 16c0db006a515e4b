/*
 * Opens the mall by sizing the screen, reporting a role and asking for the menu, and looks the
 * window up afresh for each question.
 */
#include "tests/KXMVNimbSDK/Mall/MallTest.h"

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "tests/support/Screens.h"

namespace kx::test {

namespace driver = os::ui::driver;

void MallTest::open(bool landscape, int64_t menu) {
    os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
    reportRoleAndRecord();
    props.getShowMenuDatasWithType("2", menu);
    settle();
}

std::shared_ptr<KXMallWindow> MallTest::mall() {
    return driver::find<KXMallWindow>();
}

std::string MallTest::shownMenu() const {
    const auto window = mall();
    // Empty without a window or a last menu, so comparisons fail instead of crashing.
    return window && window->lastMenu() ? window->lastMenu()->menu_id : "";
}

void MallTest::tapTab(std::string_view caption) {
    const auto tab = driver::findText(caption, mall());
    ASSERT_NE(tab, nullptr) << caption;
    EXPECT_TRUE(driver::tap(tab)) << caption;
}

}  // namespace kx::test
