#include "tests/KXMVNimbSDK/Discount/InfiniteRechargeTest.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"
#include "os/ui/Driver.h"

namespace kx::test {

namespace driver = os::ui::driver;

bool InfiniteRechargeTest::tapTile() {
    const auto target = withPage([](auto& page) { return page.selectedBtn(); });
    const bool tapped = target && driver::tap(target);
    settle();
    return tapped;
}

void InfiniteRechargeTest::startTurn() {
    ASSERT_TRUE(tapTile());
    const auto tip = driver::find<KXMVPopTipsView>();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(driver::tap(tip->sureBtn()));
    settle();
}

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
        return "?";
    });
}

}  // namespace kx::test
