#pragma once

#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXResourcesPropsModel.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"
#include "tests/support/Screens.h"

namespace kx::test {

namespace driver = os::ui::driver;
using os::ui::make;

/// Rows of the resource cabinet and the sponsor items, and a record of what views tell their page.
class ResourceTest : public PropsClientTest {
public:
    ResourceTest() { os::ui::Screen::main().setSize(kLandscapeScreen); }

    Items item(const std::string& name, int64_t amount) const;
    /// A row with an icon of the sandbox and one reward of each kind.
    RPList row(const std::string& id, int64_t isOpen, int64_t isBuy, int64_t propGet,
               int64_t freeTimes = 0) const;

    /// Notes "<code> <object>" in `events`; a row object as "row <ID>".
    KXEventHandlerBlock eventRecorder();
    /// Notes "<name> <row ID>".
    std::function<void(const RPList&)> rowRecorder(std::string name);

    /// Presses the view's middle and lifts the finger well outside it.
    static void pressAndReleaseOutside(const os::ui::ViewPtr& view);

    std::shared_ptr<os::ui::Window> window = os::ui::Application::shared().keyWindow();
    std::vector<std::string> events;
};

}  // namespace kx::test
