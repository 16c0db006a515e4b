#pragma once

#include "os/foundation/Geometry.h"

namespace os::ui {

/// The game's drawing area in points. The host keeps it up to date.
class Screen {
public:
    static Screen& main();

    Size size() const;
    Rect bounds() const;
    /// Windows that filled the screen go on filling it.
    void setSize(Size size);

    EdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
    void setSafeAreaInsets(EdgeInsets insets) { safeAreaInsets_ = insets; }

private:
    Screen() = default;

    EdgeInsets safeAreaInsets_;
};

}  // namespace os::ui
