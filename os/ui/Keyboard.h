#pragma once

#include "os/ui/View.h"

namespace os::ui {

class TextInput;

/// Takes the game's text events to the input that is being edited. Main thread only.
class Keyboard {
public:
    /// Posted when an input begins to be edited, and when none is any more; frame() is then already
    /// the new one. The game may start and stop its own text input on them.
    static constexpr std::string_view kWillShowNotification = "KeyboardWillShow";
    static constexpr std::string_view kWillHideNotification = "KeyboardWillHide";
    static constexpr double kAnimationDuration = 0.25;

    static Keyboard& shared();

    /// Null while no input is edited.
    std::shared_ptr<TextInput> firstResponder() const { return responder_.lock(); }

    /// Each answers whether an input consumed the event; if not, it is the game's.
    bool insertText(std::string_view utf8);
    bool deleteBackward();
    bool pressReturn();

    /// The height of the game's on-screen keyboard, if it has one.
    void setHeight(double height) { height_ = height; }
    /// What the keyboard and the input's accessory view cover of the screen.
    Rect frame() const;

private:
    friend class TextInput;

    Keyboard() = default;
    void setFirstResponder(TextInput* input);
    bool send(const std::function<void(TextInput&)>& event);

    std::weak_ptr<TextInput> responder_;
    ViewPtr accessory_;
    double height_ = 0;
};

}  // namespace os::ui
