#pragma once

#include "os/ui/Button.h"

namespace kx {

/// The props center's loading overlay: a spinning image under a still icon. Shows and hides are not
/// counted. They may be called on any thread, and take effect on the main queue in the order of the calls.
class KXMVProgressView : public os::ui::View {
public:
    /// Over the key window, whose touches it keeps from the game.
    static void show();
    static void dissmiss();
    /// Inside a view. There is one such overlay, so it leaves the container it was in.
    static void show(std::weak_ptr<os::ui::View> container);
    static void dissmiss(std::weak_ptr<os::ui::View> container);

    /// The window's overlay and the containers'. Main thread only.
    static const std::shared_ptr<KXMVProgressView>& sharedView();
    static const std::shared_ptr<KXMVProgressView>& sharedView1();

private:
    void showView();
    void showView(os::ui::View& container);
    void dissmissView(os::ui::View& container);
    void spinInMiddleOf(os::Size area);

    const std::shared_ptr<os::ui::Button> coverView_ = os::ui::make<os::ui::Button>();
    const std::shared_ptr<os::ui::ImageView> spinImage_ = add<os::ui::ImageView>();
    const std::shared_ptr<os::ui::ImageView> loading_ = add<os::ui::ImageView>();
};

}  // namespace kx
