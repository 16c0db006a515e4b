#pragma once

#include "os/ui/View.h"

namespace os::ui {

/// One line per view, indented by depth: class, frame, text, image names, tag, hidden, disabled.
///
///     Button (10, 20, 80, 30) "同意" image=Shop.bundle/ok tag=3 disabled
std::string dump(View& root);
/// All windows, back to front.
std::string dump();

}  // namespace os::ui
