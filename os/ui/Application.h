#pragma once

#include "os/ui/Window.h"

namespace os::ui {

class TouchRouter;

enum class Orientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeRight = 3,
    LandscapeLeft = 4
};

/// Where the game and the views meet: the windows, the input and the life cycle. Main thread only.
class Application {
public:
    static constexpr std::string_view kWillResignActiveNotification = "ApplicationWillResignActive";
    static constexpr std::string_view kDidEnterBackgroundNotification = "ApplicationDidEnterBackground";
    static constexpr std::string_view kWillEnterForegroundNotification = "ApplicationWillEnterForeground";
    static constexpr std::string_view kDidBecomeActiveNotification = "ApplicationDidBecomeActive";

    enum class State { Active, Inactive, Background };

    static Application& shared();

    // Windows

    /// The game's window. Unless the game sets one, it is a clear full-screen window with a root
    /// view controller. Never null.
    std::shared_ptr<Window> delegateWindow();
    /// Shows the window in place of the former one.
    void setDelegateWindow(std::shared_ptr<Window> window);
    /// The delegate's window unless another was made key. Never null.
    std::shared_ptr<Window> keyWindow();
    /// The shown windows, back to front.
    std::vector<std::shared_ptr<Window>> windows();

    /// Follows the shape of the screen until it is set.
    Orientation statusBarOrientation() const;
    void setStatusBarOrientation(Orientation orientation) { orientation_ = orientation; }
    bool isLandscape() const;

    // Input, in points of the screen. Each call answers whether the views consumed the event; if
    // not, it is the game's. A press belongs to whoever got its pointerDown(). Text goes to Keyboard.

    bool pointerDown(Point location);
    bool pointerMove(Point location);
    bool pointerUp(Point location);
    void pointerCancel();
    /// The view that a press there would go to; null for the game.
    View* hitTest(Point location);

    // Life cycle

    State state() const { return state_; }
    /// Posts the notifications for each step on the way: call it when the game loses or regains the
    /// focus, is minimised or restored.
    void setState(State state);

    /// Runs the layouts that are waiting.
    void layoutIfNeeded();
    /// Changes whenever something in a window does.
    std::uint64_t sceneRevision() const { return sceneRevision_; }

private:
    friend class Screen;
    friend class View;
    friend class Window;

    Application();
    void sceneDidChange() { ++sceneRevision_; }
    void scheduleLayout();
    /// Puts a shown window in front of the others of its level, and drops a hidden one.
    void restack(const std::shared_ptr<Window>& window);
    void followScreen();

    std::vector<std::shared_ptr<Window>> windows_;
    std::shared_ptr<Window> delegateWindow_;
    std::weak_ptr<Window> keyWindow_;
    Rect screenBounds_;
    std::optional<Orientation> orientation_;
    State state_ = State::Active;
    std::shared_ptr<TouchRouter> touch_;
    std::uint64_t sceneRevision_ = 0;
    bool layoutScheduled_ = false;
};

}  // namespace os::ui
