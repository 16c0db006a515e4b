#pragma once

#include <string>
#include <string_view>

namespace os::web {

/// What a reader would see of a UTF-8 page: no markup, scripts or styles, and a line for each block.
/// Empty for content that is no text. A very long page is cut, since it is laid out on the main thread.
std::string pageText(std::string_view body, std::string_view contentType = "text/html");

}  // namespace os::web
