/*
 * Keeps the screen size in the device's attributes and derives the bounds from it, with the origin
 * at zero.
 */
#include "os/ui/Screen.h"

#include "os/device/Device.h"
#include "os/ui/Application.h"

namespace os::ui {

Screen& Screen::main() {
    static auto& screen = *new Screen;
    return screen;
}

Size Screen::size() const {
    return device::screenSize();
}

Rect Screen::bounds() const {
    const Size current = size();
    return {0, 0, current.width, current.height};
}

// Stores the size before the windows follow, so that bounds() already gives the new one.
void Screen::setSize(Size size) {
    device::update([&](device::Attributes& attributes) { attributes.screenSize = size; });
    Application::shared().followScreen();
}

}  // namespace os::ui
