#pragma once

#include "os/ui/View.h"

namespace os::ui {

enum class BlurStyle { ExtraLight, Light, Dark };

/// Frosted glass. The game's own picture is not ours to read, so it tints and does not blur.
class BlurView : public View {
public:
    explicit BlurView(Rect frame = {}, BlurStyle style = BlurStyle::Dark) : View(frame), style_(style) {
        if (style == BlurStyle::Dark)
            setBackgroundColor(Color::gray(0.08, 0.8));
        else
            setBackgroundColor(Color::white(style == BlurStyle::Light ? 0.4 : 0.8));
    }

    BlurStyle style() const { return style_; }

private:
    BlurStyle style_;
};

}  // namespace os::ui
