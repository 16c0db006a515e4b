#pragma once

#include <functional>
#include <memory>

#include "os/ui/Button.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The switch at the top of menu 9's portrait pages, between the daily welfare ("Zeku商城", sub-page 0)
/// and the questionnaire ("问卷调查", 1). It shows only while the boot index lists both sub-pages.
struct KXPorDaySwitch {
    std::shared_ptr<os::ui::ImageView> background;
    std::shared_ptr<os::ui::Button> button0, button1;

    /// Builds it on `content`, marking `shown` as the page on show; the other half calls `leave`.
    void build(os::ui::View& content, int shown, std::function<void()> leave);
    /// Shows it when the stored extra menu list holds both "211" and "21", hides it otherwise.
    void showWhenBothAreListed();
};

}  // namespace kx
