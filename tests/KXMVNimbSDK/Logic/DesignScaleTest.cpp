#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"

#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "tests/support/AppTest.h"
#include "tests/support/Screens.h"

namespace kx::test {
namespace {

using os::ui::Orientation;
using os::ui::Screen;
using DesignScaleTest = AppTest;

TEST_F(DesignScaleTest, FitsTheCanvasToEveryShapeOfScreenInBothOrientations) {
    const struct {
        double longSide, shortSide, scale;
        os::Rect landscapePanel;
    } cases[] = {
        {667, 375, 1, {0, 0, 667, 375}},
        {812, 375, 1, {72.5, 0, 667, 375}},
        {736, 414, 1.104, {-0.18, 0, 736.37, 414}},
        {568, 320, 0.85333, {-0.59, 0, 569.17, 320}},
        {1024, 768, 1.53523, {0, 96.14, 1024, 575.71}},
        {480, 320, 0.71964, {0, 25.07, 480, 269.87}},
        {851, 500, 1.33333, {-19.17, 0, 889.33, 500}},  // just above the ratio 1.7
        {850, 500, 1.27436, {0, 11.06, 850, 477.89}},   // exactly on it
    };
    for (const auto& [longSide, shortSide, s, panel] : cases) {
        SCOPED_TRACE(testing::Message() << longSide << " by " << shortSide);
        const os::Rect adapted{10 * s, 20 * s, 300 * s, 45.5 * s};

        Screen::main().setSize({longSide, shortSide});
        EXPECT_THAT(UILanRectAdapter(10, 20, 300, 45.5), IsNear(adapted));
        EXPECT_THAT(design::panel(), IsNear(panel));

        Screen::main().setSize({shortSide, longSide});
        EXPECT_THAT(UIPorRectAdapter(10, 20, 300, 45.5), IsNear(adapted));
        EXPECT_THAT(design::panel(), IsNear({panel.y, panel.x, panel.height, panel.width}));
    }
}

TEST_F(DesignScaleTest, TheStatusBarChoosesTheCanvasWhateverTheShapeOfTheScreen) {
    Screen::main().setSize(kPortraitScreen);
    const os::Rect landscape{0, 0, 375, 0}, portrait{0, 0, 100, 0};
    const std::pair<Orientation, os::Rect> cases[] = {
        {Orientation::Unknown, portrait},
        {Orientation::Portrait, portrait},
        {Orientation::PortraitUpsideDown, portrait},
        {Orientation::LandscapeRight, landscape},
        {Orientation::LandscapeLeft, landscape},
    };
    for (const auto& [orientation, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(orientation));
        os::ui::Application::shared().setStatusBarOrientation(orientation);
        EXPECT_THAT(design::rect({0, 0, 667, 0}, {0, 0, 100, 0}), IsNear(expected));
        EXPECT_THAT(UILanRectAdapter(0, 0, 667, 0), IsNear(landscape));
    }
}

}  // namespace
}  // namespace kx::test
