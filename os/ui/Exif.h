#pragma once

#include <string_view>

namespace os::ui {

/// The orientation that a JPEG or PNG file states: 1 is upright, 2 to 4 keep width and height, and 5 to 8
/// are quarter turns. 1 when it states none. Callable from any thread.
int exifOrientation(std::string_view bytes);

}  // namespace os::ui
