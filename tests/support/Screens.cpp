#include "tests/support/Screens.h"

#include "os/ui/Application.h"
#include "os/ui/Renderer.h"
#include "tests/support/AppTest.h"

namespace kx::test {

testing::Matcher<os::Rect> IsNear(os::Rect expected) {
    const auto part = [&](const char* name, double os::Rect::*member) {
        return testing::Field(name, member, testing::DoubleNear(expected.*member, 0.01));
    };
    return testing::AllOf(part("x", &os::Rect::x), part("y", &os::Rect::y), part("width", &os::Rect::width),
                          part("height", &os::Rect::height));
}

void savePicture(const std::string& name) {
    constexpr auto kGameBackdrop = os::ui::Color::rgb(96, 128, 160);
    const auto folder = buildDir() / "pictures";
    std::filesystem::create_directories(folder);
    const auto* suffix = os::ui::Application::shared().isLandscape() ? "-landscape.png" : "-portrait.png";
    EXPECT_TRUE(os::ui::Renderer().writePng(folder / (name + suffix), kGameBackdrop));
}

}  // namespace kx::test
