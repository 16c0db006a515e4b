/*
 * Shows an error message in a small window of its own, on the main queue, and then posts the
 * notification. A weak pointer to the latest window lets a new message hide the one before it.
 */
#include "os/ui/ProgressHUD.h"

#include "os/dispatch/Queue.h"
#include "os/foundation/NotificationCenter.h"
#include "os/foundation/Value.h"
#include "os/ui/BriefMessageView.h"
#include "os/ui/Screen.h"
#include "os/ui/Window.h"

#include <algorithm>
#include <numbers>

namespace os::ui {
namespace {

ViewPtr makeCross() {
    auto cross = make<View>(Rect{0, 0, 28, 28});
    for (const double direction : {-1, 1}) {
        const auto bar = cross->add<View>(Rect{0, 13, 28, 2});
        bar->setBackgroundColor(Color::white());
        bar->setTransform(Transform::rotation(direction * std::numbers::pi / 4));
    }
    return cross;
}

dispatch::Seconds readingTime(std::string_view text) {
    // Counts UTF-8 characters by leaving out continuation bytes, so a two-byte letter counts once.
    const auto characters =
        std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    // 50 characters give 0.5 + 3 = 3.5 seconds; up to 25 give 2, and 75 or more give 5.
    return dispatch::Seconds(std::clamp(0.5 + 0.06 * static_cast<double>(characters), 2.0, 5.0));
}

// A window no larger than the message, so that it is never taken for the game's.
void present(std::string_view status) {
    // Never destroyed, so nothing runs for it at exit. It has no lock: present() must stay on the
    // main queue.
    static auto& shown = *new std::weak_ptr<Window>;
    if (const auto former = shown.lock()) former->setHidden(true);

    const Rect screen = Screen::main().bounds();
    const auto plate = make<BriefMessageView>(status, Size{240, screen.height - 40}, makeCross());
    const auto window = make<Window>(plate->frame());
    window->addSubview(plate);
    window->setCenter(screen.center());
    window->setUserInteractionEnabled(false);
    window->setWindowLevel(Window::kAlertLevel);
    window->setHidden(false);
    shown = window;
    // Bound to this window alone, so an earlier message's timer cannot hide a later one.
    dispatch::mainQueue().after(readingTime(status),
                                [hide = weakAction(window.get(), &Window::setHidden)] { hide(true); });
}

}  // namespace

void ProgressHUD::showError(std::string status) {
    dispatch::mainQueue().async([status = std::move(status)] {
        present(status);
        foundation::NotificationCenter::defaultCenter().post(kDidShowNotification, {{"status", status}});
    });
}

}  // namespace os::ui
