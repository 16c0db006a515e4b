#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/Screens.h"

namespace kx::test {

namespace driver = os::ui::driver;
using os::ui::make;
using testing::ElementsAre;
using testing::IsEmpty;

/// A game whose whole screen is one button, on a landscape screen at one point per design unit, and
/// item icons from the sandbox's image route.
class PopTest : public SandboxTest {
public:
    PopTest();

    /// A row with an icon of its own colour.
    Items item(const std::string& name, int64_t amount) const;
    std::vector<Items> items(int count) const;
    /// A callback that notes its name in `events`.
    std::function<void()> record(std::string name);
    /// Taps there and answers whether the game got the tap.
    bool tapReachesGame(os::Point location);

    std::shared_ptr<os::ui::Window> window = os::ui::Application::shared().keyWindow();
    std::vector<std::string> events;

private:
    int gameTaps_ = 0;
};

}  // namespace kx::test
