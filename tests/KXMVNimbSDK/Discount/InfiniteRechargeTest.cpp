/*
 * Taps and reads the recharge page for the tests of the unlimited recharge. Page access goes
 * through withPage, so one body serves both layouts and fails by exception on another page. The
 * taps settle before they return, so a test can read the new state at once.
 */
#include "tests/KXMVNimbSDK/Discount/InfiniteRechargeTest.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"
#include "os/ui/Driver.h"

namespace kx::test {

namespace driver = os::ui::driver;

// False when there is no tile or the driver's tap is not taken, as during the countdown.
bool InfiniteRechargeTest::tapTile() {
    const auto target = withPage([](auto& page) { return page.selectedBtn(); });
    const bool tapped = target && driver::tap(target);
    settle();
    return tapped;
}

void InfiniteRechargeTest::startTurn() {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(tapTile());
    const auto tip = driver::find<KXMVPopTipsView>();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(driver::tap(tip->sureBtn()));
    settle();
}

// Read from the sandbox's data and not from the page, so it shows what the server has counted.
int64_t InfiniteRechargeTest::chancesLeft() const {
    return os::integerOf(server.fixture("props_menus")["20"]["menu_info"]["config"]["nums"]);
}

double InfiniteRechargeTest::barFill() {
    return withPage([](auto& page) { return page.progressImg()->width() / page.progressBg()->width(); });
}

std::string InfiniteRechargeTest::countdownPicture() {
    return withPage([](auto& page) -> std::string {
        if (page.startImg()->isHidden()) return "";
        for (int seconds = 1; seconds <= 6; ++seconds) {
            const auto name = "Infinite_start" + std::to_string(seconds);
            if (driver::showsImage(*page.startImg(), name)) return name;
        }
        // Visible, but with none of the six pictures: a value that matches no expected name.
        return "?";
    });
}

std::vector<std::string> InfiniteRechargeTest::remarks(const char* path) const {
    std::vector<std::string> found;
    for (const auto& request : server.requests(path)) found.push_back(request.field("remarks"));
    return found;
}

std::shared_ptr<KXMVInfiniteSuccessView> InfiniteRechargeTest::result() {
    return driver::find<KXMVInfiniteSuccessView>();
}

infinite::Phase InfiniteRechargeTest::phase() {
    return withPage([](auto& page) { return page.turn().phase; });
}

bool InfiniteRechargeTest::tileTakesTaps() {
    return withPage([](auto& page) { return page.selectedBtn()->isUserInteractionEnabled(); });
}

size_t InfiniteRechargeTest::coins() {
    const auto content = withPage([](auto& page) { return page.contentView(); });
    size_t count = 0;
    for (const auto& view : driver::findAll<os::ui::ImageView>(content))
        count += view->imageName().find("jinbi_rain_") != std::string::npos;
    return count;
}

void InfiniteRechargeTest::countDown() {
    // Only moves the clock, so a turn must have been started before.
    advance(std::chrono::seconds(infinite::kCountdownSeconds));
}

void InfiniteRechargeTest::expectIdle() {
    EXPECT_EQ(phase(), infinite::Phase::idle);
    EXPECT_TRUE(tileTakesTaps());
    EXPECT_EQ(barFill(), 0);
    EXPECT_EQ(countdownPicture(), "");
}

}  // namespace kx::test
