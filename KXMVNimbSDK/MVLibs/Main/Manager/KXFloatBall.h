#pragma once

#include <cstdint>

#include "os/ui/Button.h"

namespace os::ui {
class PanGestureRecognizer;
}

namespace kx {

/// A small picture button that floats over the game. It can be dragged, and comes to rest at the
/// nearer side. Its measures are plain points.
class KXFloatBall : public os::ui::View {
public:
    /// The corner from which a badge's offsets count. Any other value puts it at the screen's origin.
    enum Direction : int64_t { topLeft, topRight, bottomRight, bottomLeft };

protected:
    KXFloatBall(int64_t direction, os::Point offset, os::Size size, std::string_view image);

    void didCreate() override;
    virtual void iconBtnClick() = 0;

private:
    void moveSuspend(const os::ui::PanGestureRecognizer& pan);

    std::shared_ptr<os::ui::Button> iconBtn_;
};

}  // namespace kx
