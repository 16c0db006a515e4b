#include "KXMVNimbSDK/MVLibs/Main/Manager/KXFloatBall.h"

#include <algorithm>

#include "os/ui/GestureRecognizer.h"
#include "os/ui/Screen.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr double kSnapSeconds = 0.5;
/// How far a badge may reach into an unsafe edge of the screen.
constexpr double kUnsafeOverlap = 20;

os::Point originAtCorner(int64_t direction, os::Point offset, os::Size size) {
    const os::Size screen = Screen::main().size();
    const double right = screen.width - offset.x - size.width;
    const double bottom = screen.height - offset.y - size.height;
    switch (direction) {
        case KXFloatBall::topLeft:
            return offset;
        case KXFloatBall::topRight:
            return {right, offset.y};
        case KXFloatBall::bottomRight:
            return {right, bottom};
        case KXFloatBall::bottomLeft:
            return {offset.x, bottom};
        default:
            return {};
    }
}

os::Rect restingFrame(os::Rect frame, os::EdgeInsets unsafe) {
    const auto margin = [](double inset) { return inset == 0 ? 0 : inset - kUnsafeOverlap; };
    const os::Size screen = Screen::main().size();
    const os::Point center = frame.center();
    frame.x =
        center.x < screen.width / 2 ? margin(unsafe.left) : screen.width - frame.width - margin(unsafe.right);
    frame.y = center.y < screen.height / 2
                  ? std::max(frame.y, margin(unsafe.top))
                  : std::min(frame.y, screen.height - frame.height - margin(unsafe.bottom));
    return frame;
}

}  // namespace

KXFloatBall::KXFloatBall(int64_t direction, os::Point offset, os::Size size, std::string_view image)
    : iconBtn_(make<Button>(os::Rect{0, 0, size.width, size.height})) {
    const os::Point origin = originAtCorner(direction, offset, size);
    setFrame({origin.x, origin.y, size.width, size.height});
    iconBtn_->setImageNamed(image);
}

void KXFloatBall::didCreate() {
    View::didCreate();
    addSubview(iconBtn_);
    iconBtn_->addAction(weakAction(this, &KXFloatBall::iconBtnClick));
    addGestureRecognizer(std::make_shared<PanGestureRecognizer>(weakAction(this, &KXFloatBall::moveSuspend)));
}

void KXFloatBall::moveSuspend(const PanGestureRecognizer& pan) {
    // The badge may be hidden in the middle of a drag.
    if (!superview()) return;
    setCenter(pan.locationIn(superview()));
    if (pan.state() != GestureState::Ended) return;
    animate(kSnapSeconds, [this] { setFrame(restingFrame(frame(), superview()->safeAreaInsets())); });
}

}  // namespace kx
