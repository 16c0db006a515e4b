#include "KXJOYSDK/MVLibs/Main/Manager/KXMVPopupEnterView.h"
#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Props/StandInContainers.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/Screens.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using os::ui::driver::findTag;

class EntranceBarTest : public RoadTest {
protected:
    EntranceBarTest() { KXPropsContainers::shared().entranceBar = entranceBar_; }

    std::shared_ptr<KXMVPopupEnterView> bar() const {
        const auto bars = app.keyWindow()->subviewsOfType<KXMVPopupEnterView>();
        return bars.empty() ? nullptr : bars.back();
    }

    /// Shows the bar as the platform core's opener does, and lets it slide in.
    std::shared_ptr<KXMVPopupEnterView> showBar() {
        core.kxmv_openThreeInOneEntrance();
        advance(1s);
        return bar();
    }

    size_t count(std::string_view path) const { return server.requests(path).size(); }
    /// The strip's frame on the window.
    os::Rect strip() const { return bar()->contentView()->frame(); }

private:
    // The real bar, which the stand-ins replace.
    std::function<void()> entranceBar_ = KXPropsContainers::shared().entranceBar;

protected:
    StandInContainers standIns;
};

struct Placement {
    Json position;
    os::EdgeInsets safeArea;
    bool right;
    double x, y;
};

void PrintTo(const Placement& row, std::ostream* out) {
    *out << row.position;
}

class Placements : public EntranceBarTest, public WithParamInterface<Placement> {};

constexpr double kWidth = 3 * 46.5 + 30;

TEST_P(Placements, PutTheStripAtTheEdgeAndHeightTheConfigurationSays) {
    const auto& row = GetParam();
    os::ui::Screen::main().setSafeAreaInsets(row.safeArea);
    configure({{"oc_prop", "1"}, {"propmall_position", row.position}});
    const auto unshown = os::ui::make<KXMVPopupEnterView>();
    EXPECT_EQ(unshown->isRight(), row.right);
    EXPECT_THAT(unshown->contentView()->frame(),
                IsNear({row.right ? kLandscapeScreen.width : -kWidth, row.y, kWidth, 63}))
        << "it starts off screen";

    reportRole();
    ASSERT_TRUE(showBar());
    EXPECT_THAT(strip(), IsNear({row.x, row.y, kWidth, 63}));
}

INSTANTIATE_TEST_SUITE_P(Props, Placements,
                         Values(Placement{nullptr, {}, false, 0, 100}, Placement{"1", {}, false, 0, 100},
                                Placement{"1,150,3", {}, false, 0, 100}, Placement{"0,0", {}, false, 0, 100},
                                Placement{"1,0", {}, true, kLandscapeScreen.width - kWidth, 100},
                                Placement{
                                    "1,150", {0, 44, 0, 44}, true, kLandscapeScreen.width - kWidth - 44, 150},
                                Placement{"0,200", {0, 44, 0, 44}, false, 44, 200},
                                Placement{"yes,80.5", {}, true, 667 - kWidth, 80.5}));

using EntranceBar = EntranceBarTest;

TEST_F(EntranceBar, EachIconOpensItsCenterOnceTheBarHasGone) {
    configure({{"oc_prop", "1"}});
    reportRole();
    for (const auto& [tag, center] :
         {std::pair(0, "gift center landscape 0"), std::pair(1, "mall landscape 0"),
          std::pair(2, "discount center landscape 0")}) {
        const auto shown = showBar();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(os::ui::driver::tap(findTag<os::ui::Button>(tag, shown->contentView())));
        clock.advance(std::chrono::milliseconds(200));
        os::runloop::drain();
        EXPECT_THAT(standIns.opened, IsEmpty()) << "not before the bar has slid away";
        advance(200ms);
        EXPECT_FALSE(bar());
        EXPECT_FALSE(shown->coverView()->superview());
        ASSERT_THAT(standIns.opened, SizeIs(1));
        EXPECT_EQ(standIns.opened[0].shown(), center);
        standIns.opened.clear();
        standIns.closeFront();
        advance(2s);
    }
}

TEST_F(EntranceBar, TheArrowAndTheDimmedGameOnlyCloseIt) {
    configure({{"oc_prop", "1"}});
    reportRole();
    const std::function<bool(const std::shared_ptr<KXMVPopupEnterView>&)> closers[] = {
        [](const auto& shown) {
            return os::ui::driver::tap(findTag<os::ui::Button>(3, shown->contentView()));
        },
        [](const auto&) {
            return os::ui::driver::tapAt({600, 340});
        },
        [](const auto& shown) {
            // The strip's own background is part of the bar.
            const auto frame = shown->contentView()->frame();
            EXPECT_TRUE(os::ui::driver::tapAt({frame.x + frame.width - 5, frame.y + 2}));
            return os::ui::driver::tapAt({400, 40});
        },
    };
    for (const auto& close : closers) {
        const auto shown = showBar();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(close(shown));
        advance(2s);
        EXPECT_FALSE(bar());
        EXPECT_THAT(standIns.opened, IsEmpty());
        EXPECT_EQ(count("/report/boot"), 0u);
    }
}

TEST_F(EntranceBar, TheH5ShopStandsInForItUnlessTheSwitchSaysOne) {
    reportRole();
    core.kxmv_openThreeInOneEntrance();
    settle();
    EXPECT_FALSE(bar());
    EXPECT_THAT(standIns.h5Indexes, ElementsAre("0"));
}

class EntranceBarPictures : public EntranceBarTest, public WithParamInterface<std::tuple<Json, os::Size>> {};

TEST_P(EntranceBarPictures, LookLikeTheirReferences) {
    const auto& [position, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    configure({{"oc_prop", "1"}, {"propmall_position", position}});
    reportRole();
    ASSERT_TRUE(showBar());
    expectPicture(os::textOf(position).starts_with("1") ? "entrance-bar-right" : "entrance-bar-left");
}

INSTANTIATE_TEST_SUITE_P(Screens, EntranceBarPictures,
                         Combine(Values(Json("0,100"), Json("1,150")), ValuesIn(kPictureScreens)),
                         [](const auto& info) {
                             return (os::textOf(std::get<0>(info.param)).starts_with("1")
                                         ? std::string("right_")
                                         : std::string("left_")) +
                                    sizeName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace kx::test
