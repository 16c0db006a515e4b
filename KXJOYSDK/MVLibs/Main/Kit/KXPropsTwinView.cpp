/*
 * Holds what the landscape and portrait forms of a screen share: the bind and event path,
 * countdown keys grouped by menu, and the geometry and cover of a window's panel. A bind stores
 * the menu number and sub-page before it calls the page's own bind(), so keys built there carry
 * the new menu.
 */
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsTwinView.h"

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "common/Version.h"
#include "os/ui/BlurView.h"
#include "os/ui/ViewController.h"

namespace kx {

void KXPropsTwinView::binDataWithEvent(std::string menuId, const os::Json& data, int subViewIndex) {
    menuId_ = std::move(menuId);
    subViewIndex_ = subViewIndex;
    bind(data);
}

void KXPropsTwinView::sendEvent(KXSubviewEventType type, const os::Json& object) const {
    if (eventHandlerBlock_) eventHandlerBlock_(type, object);
}

std::string KXPropsTwinView::countdownKey(std::string_view name) const {
    return menuId_ + "-" + std::string(name);
}

void KXPropsTwinView::cancelCountdowns() const {
    // The dash belongs to the prefix: menu 1 then cancels "1-row3" but leaves "11-row3" running.
    KXMVCountdown::shareInstance().removeTimeKeyWith(menuId_ + "-");
}

os::Rect KXPropsTwinView::letterboxFrame(os::Size screen) const {
    const bool landscape = isLandscape();
    // Width over height of the canvas, and of the screen.
    const double aspect = landscape ? 667.0 / 375.0 : 375.0 / 667.0;
    const double W = screen.width, H = screen.height;
    // A landscape screen of 844 by 390 has a ratio of about 2.16, so the panel is 390 high, about
    // 694 wide, and starts at x of about 75.
    if (landscape ? W / H > 1.7 : H / W > 1.7) {
        // Wider than the canvas: full height in landscape, full width in portrait.
        return landscape ? os::Rect{(W - H * aspect) / 2, 0, H * aspect, H}
                         : os::Rect{0, (H - W / aspect) / 2, W, W / aspect};
    }
    // Squarer screens swap the fitted side: 1024 by 768 in landscape gives a panel 1024 wide and
    // about 576 high, at y of about 96.
    return landscape ? os::Rect{0, (H - W / aspect) / 2, W, W / aspect}
                     : os::Rect{(W - H * aspect) / 2, 0, H * aspect, H};
}

std::shared_ptr<os::ui::Button> KXPropsTwinView::makeCover(os::Rect bounds) {
    auto cover = os::ui::make<os::ui::Button>();
    cover->setBackgroundColor(os::ui::Color::black(0.5));
    cover->setFrame(bounds);
    // The blur takes its size from the cover's bounds, so the cover's frame has to be set first.
    const auto blur = cover->add<os::ui::BlurView>(cover->bounds(), os::ui::BlurStyle::Dark);
    blur->setAlpha(0.4);
    return cover;
}

void KXPropsTwinView::presentOver(os::ui::Window& window, const std::shared_ptr<os::ui::View>& cover) {
    const auto& root = window.rootViewController();
    os::ui::View& parent = root ? *root->view() : static_cast<os::ui::View&>(window);
    parent.addSubview(cover);
    parent.addSubview(os::ui::shared(this));
    parent.bringSubviewToFront(os::ui::shared(this));
}

std::shared_ptr<os::ui::Label> KXPropsTwinView::makeVersionLabel() const {
    auto label = os::ui::make<os::ui::Label>();
    label->setText(std::string("V") + kSdkVersion);
    // The size of 12 is in design units and is scaled to points with the canvas.
    label->setFont(os::ui::Font::named("FZCuYuan-M03S", 12 * kit::scaleOf(canvas())));
    label->setTextColor(os::ui::Color::white());
    return label;
}

}  // namespace kx
