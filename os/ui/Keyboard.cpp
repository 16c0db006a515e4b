/*
 * Passes text events to the single input being edited and moves the keyboard's state from one
 * input to the next. The input is held weakly, so one that goes away counts as no input, both for
 * events and for the covered area.
 */
#include "os/ui/Keyboard.h"

#include "os/dispatch/CrashGuard.h"
#include "os/foundation/NotificationCenter.h"
#include "os/ui/Screen.h"
#include "os/ui/TextInput.h"
#include "os/ui/Window.h"

#include <utility>

namespace os::ui {

Keyboard& Keyboard::shared() {
    static auto& keyboard = *new Keyboard;
    return keyboard;
}

bool Keyboard::insertText(std::string_view utf8) {
    return send([&](TextInput& input) { input.insert(utf8); });
}

bool Keyboard::deleteBackward() {
    return send(&TextInput::deleteBackward);
}

bool Keyboard::pressReturn() {
    return send(&TextInput::pressReturn);
}

bool Keyboard::send(const std::function<void(TextInput&)>& event) {
    // The strong reference keeps the input alive even if the event ends its editing.
    const auto input = firstResponder();
    if (input) dispatch::guarded([&] { event(*input); });
    return input != nullptr;
}

Rect Keyboard::frame() const {
    const Size screen = Screen::main().size();
    // With a height of 300 and an accessory of 44 on a screen 800 high, 344 are covered and the
    // frame starts at 456.
    const double covered = responder_.expired() ? 0 : height_ + (accessory_ ? accessory_->height() : 0);
    return {0, screen.height - covered, screen.width, covered};
}

void Keyboard::setFirstResponder(TextInput* input) {
    // This pointer shares ownership with the view but points to its TextInput part, so the weak
    // reference expires with the view.
    const auto next = input ? std::shared_ptr<TextInput>(ui::shared(&input->view()), input) : nullptr;
    const auto former = std::exchange(responder_, next).lock();
    if (const ViewPtr bar = std::exchange(accessory_, next ? next->accessory_ : nullptr))
        bar->removeFromSuperview();
    if (Window* window = next ? next->view().window() : nullptr; window && accessory_) {
        // frame() already counts the new accessory, because both members were exchanged above.
        accessory_->setY(window->convertFrom(frame(), nullptr).y);
        window->addSubview(accessory_);
    }
    for (const auto& changed : {former, next})
        if (changed) changed->contentDidChange();

    // Posted once the state is complete, since observers may read frame().
    foundation::NotificationCenter::defaultCenter().post(next ? kWillShowNotification
                                                              : kWillHideNotification);
    // A copy of the hook is run, so it may replace or clear itself.
    if (const auto hook = former ? former->hooks_.didEndEditing : nullptr) dispatch::guarded(hook);
}

}  // namespace os::ui
