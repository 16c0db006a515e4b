#pragma once

#include <functional>

#include "os/ui/Button.h"
#include "os/ui/Window.h"

namespace kx {

/// Base of the modal dialogs and pop-ups: a panel in the middle of a window, over a cover that
/// swallows the taps beside it. While it is shown, the window owns it.
class KXMVDialogView : public os::ui::View {
public:
    /// Closes the dialog on the next turn of the main queue.
    virtual void dissmiss() { closeThen({}); }

    /// Null until the dialog is shown.
    const std::shared_ptr<os::ui::Button>& coverView() const { return coverView_; }
    /// Null in a dialog without one.
    const std::shared_ptr<os::ui::Button>& closeBtn() const { return closeBtn_; }

protected:
    static constexpr os::ui::Color kDimmed = os::ui::Color::black(0.3);

    /// Puts a new cover on the window (the key window for null) and the dialog above it, centred.
    /// `designSize` is in units of the present orientation's canvas.
    void present(os::Size designSize, os::ui::Color coverColor = kDimmed,
                 std::shared_ptr<os::ui::Window> window = nullptr);

    /// Makes closeBtn(), a subview of `parent` whose tap calls dissmiss(). `frame` is in points.
    void addCloseButton(os::ui::View& parent, os::Rect frame, std::string_view backgroundImage);

    /// True only the first time in a showing: a double tap must not run a callback twice.
    bool beginClosing();
    bool isClosing() const { return closing_; }
    /// Takes the cover, the close button and the dialog off the screen at once.
    void removeViews();
    /// Queues removeViews() and then `completion`, unless the dialog is closing already. The
    /// dialog lives until both have run.
    void closeThen(std::function<void()> completion);

private:
    std::shared_ptr<os::ui::Button> coverView_;
    std::shared_ptr<os::ui::Button> closeBtn_;
    bool closing_ = false;
};

}  // namespace kx
