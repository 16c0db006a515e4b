#pragma once

#include "os/ui/ViewController.h"

namespace os::ui {

/// The root of a view tree on the screen. It starts hidden; while it is shown the application holds
/// it. Where nothing covers a clear window and its root view, touches go to what lies beneath.
class Window : public View {
public:
    static constexpr double kNormalLevel = 0;
    static constexpr double kStatusBarLevel = 1000;
    static constexpr double kAlertLevel = 2000;

    /// As large as the screen, whose size it follows.
    Window();
    explicit Window(Rect frame);

    void setHidden(bool hidden) override;
    void makeKeyAndVisible();
    /// Hands the key status back to the delegate's window. Hiding does so too.
    void resignKeyWindow();
    bool isKeyWindow() const;

    /// Higher levels lie in front.
    double windowLevel() const { return level_; }
    void setWindowLevel(double level);

    const std::shared_ptr<ViewController>& rootViewController() const { return root_; }
    /// The controller's view fills the window, behind its other subviews.
    void setRootViewController(std::shared_ptr<ViewController> controller);
    /// Adds a subview that keeps filling the window.
    void addOverlay(const ViewPtr& view);

    /// The view that takes a touch at a point of the screen; null where the window lets it through.
    View* touchTarget(Point screenLocation);

protected:
    void boundsDidChange(const Rect& oldBounds) override;

private:
    friend class Application;

    double level_ = kNormalLevel;
    std::shared_ptr<ViewController> root_;
    std::vector<std::weak_ptr<View>> overlays_;
};

}  // namespace os::ui
