#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"

#include "os/ui/Application.h"
#include "os/ui/Screen.h"

namespace kx {
namespace {

constexpr double kLongSide = 667, kShortSide = 375;
/// Below the canvas's own ratio, so that 16:9 screens are filled along their short side.
constexpr double kWideRatio = 1.7;

os::Size screenSize() {
    return os::ui::Screen::main().size();
}

double scaleFor(double longSide, double shortSide) {
    return longSide / shortSide > kWideRatio ? shortSide / kShortSide : longSide / kLongSide;
}

os::Rect centredOnScreen(os::Rect frame) {
    const os::Size screen = screenSize();
    return {(screen.width - frame.width) / 2, (screen.height - frame.height) / 2, frame.width, frame.height};
}

}  // namespace

os::Rect UILanRectAdapter(double x, double y, double width, double height) {
    return os::Rect{x, y, width, height}.scaled(design::landscapeScale());
}

os::Rect UIPorRectAdapter(double x, double y, double width, double height) {
    return os::Rect{x, y, width, height}.scaled(design::portraitScale());
}

namespace design {

double landscapeScale() {
    const os::Size screen = screenSize();
    return scaleFor(screen.width, screen.height);
}

double portraitScale() {
    const os::Size screen = screenSize();
    return scaleFor(screen.height, screen.width);
}

os::Rect landscapePanel() {
    return centredOnScreen(UILanRectAdapter(0, 0, kLongSide, kShortSide));
}

os::Rect portraitPanel() {
    return centredOnScreen(UIPorRectAdapter(0, 0, kShortSide, kLongSide));
}

bool isLandscape() {
    return os::ui::Application::shared().isLandscape();
}

double scale() {
    return isLandscape() ? landscapeScale() : portraitScale();
}

os::Rect rect(const os::Rect& frame) {
    return frame.scaled(scale());
}

os::Rect rect(const os::Rect& landscape, const os::Rect& portrait) {
    return rect(pick(landscape, portrait));
}

os::Rect panel() {
    return isLandscape() ? landscapePanel() : portraitPanel();
}

}  // namespace design
}  // namespace kx
