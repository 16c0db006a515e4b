#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "os/ui/System.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/Screens.h"

namespace kx::test {

namespace driver = os::ui::driver;
using os::ui::make;
using testing::ElementsAre;
using testing::IsEmpty;

/// A game whose whole screen is one button, and whose browser only takes notes.
class DialogTest : public SandboxTest {
protected:
    /// A view and where it should lie in its superview.
    struct Placement {
        os::ui::ViewPtr view;
        os::Rect landscape, portrait = landscape;
    };

    DialogTest();
    ~DialogTest() override;

    /// A callback that notes its name in `events`.
    std::function<void()> record(std::string name);
    /// Runs `check` on a landscape and then on a portrait screen, both at scale 1.
    void inBothOrientations(const std::function<void()>& check);

    void expectFrames(std::initializer_list<Placement> placements);
    /// The dialog is centred, of that size, and taps beside it neither close it nor reach the game.
    void expectModal(const KXMVDialogView& dialog, os::Size landscape, os::Size portrait);
    /// Once the queues have run, no dialog and no cover is left and the game takes taps.
    void expectGameIsFree();

    std::shared_ptr<os::ui::Window> window = os::ui::Application::shared().keyWindow();
    std::vector<std::string> events;
    std::vector<std::string> openedUrls;

private:
    bool tapReachesGame(os::Point location);

    int gameTaps_ = 0;
};

}  // namespace kx::test
