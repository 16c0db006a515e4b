#pragma once

#include <functional>
#include <string_view>

namespace os {

using LogSink = std::function<void(std::string_view line)>;

void log(std::string_view line);

/// Sends the log somewhere else than standard error; an empty sink restores that.
/// The sink is called on whichever thread logs.
void setLogSink(LogSink sink);

}  // namespace os
