#include "KXMVNimbSDK/MVLibs/Main/Manager/KXLaunchScreen.h"
#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

class RoadPictures;
using Screen = PictureScreen<RoadPictures>;

/// The screens that only the SDK's own road leads to.
class RoadPictures : public RoadTest, public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens() {
        static const std::vector<Screen> all = {
            {"health-notice",
             [](RoadPictures& test) {
                 test.configure({{"time_delay_sp", 1}, {"time_delay_jk", 3}});
                 KXLaunchScreen::hold("23274");
             }},
            {"test-chooser",
             [](RoadPictures& test) {
                 test.reportRole();
                 test.core.setPlatform_id("1");
                 test.core.kxmv_superOrder(order());
             }},
        };
        return all;
    }
};

TEST_P(RoadPictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, RoadPictures,
                         testing::Combine(testing::ValuesIn(RoadPictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test
