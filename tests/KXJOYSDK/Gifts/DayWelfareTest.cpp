#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDayWelfareCell.h"
#include "tests/KXJOYSDK/Gifts/GiftPageTest.h"

namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using testing::ElementsAre;

class DayWelfare : public GiftPageTest, public testing::WithParamInterface<bool> {};

TEST_P(DayWelfare, Smoke) {
    open(GetParam(), "9");
    auto shown = center().pageHost().page();
    ASSERT_TRUE(shown);
    EXPECT_THAT(driver::texts(), testing::Contains("Zeku商城"));
    EXPECT_THAT(driver::texts(), testing::Contains("Zeku币:100"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DayWelfare, testing::Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace kx::test
