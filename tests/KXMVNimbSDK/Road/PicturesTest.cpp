#include "KXMVNimbSDK/MVLibs/Main/Manager/KXLaunchScreen.h"
#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

class RoadPictures;

struct Screen {
    std::string name;
    void (*show)(RoadPictures&);

    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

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
                         [](const auto& info) {
                             auto name = std::get<0>(info.param).name + "_" + sizeName(std::get<1>(info.param));
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace kx::test
