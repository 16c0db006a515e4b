#pragma once

#include <string>
#include <string_view>

namespace os::ui {

class ProgressHUD {
public:
    /// Posted on the main queue for each message shown, with its text under "status".
    static constexpr std::string_view kDidShowNotification = "ProgressHUDDidShow";

    /// Shows a message in the error style above all windows for two seconds, a long one for up to five.
    /// It replaces the message before it and takes no touches. May be called on any thread; the work
    /// is queued to the main queue.
    static void showError(std::string status);
};

}  // namespace os::ui
