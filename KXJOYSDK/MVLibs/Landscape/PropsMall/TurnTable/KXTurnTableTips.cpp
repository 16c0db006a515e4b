#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableTips.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorPropsMallView.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"
#include "os/ui/Window.h"

namespace kx::turntable {

using namespace os::ui;
using namespace std::chrono_literals;

View* pageCellOf(const View& view) {
    for (View* above = view.superview(); above; above = above->superview())
        if (dynamic_cast<TipHost*>(above)) return above;
    return nullptr;
}

View* portraitMallWindow() {
    auto& app = Application::shared();
    auto window = app.delegateWindow();
    if (!window) window = app.keyWindow();
    if (!window) return nullptr;
    const auto lastIn = [](const View& parent) -> View* {
        const auto found = parent.subviewsOfType<KXPorPropsMallView>();
        return found.empty() ? nullptr : found.back().get();
    };
    if (const auto& root = window->rootViewController())
        if (View* mall = lastIn(*root->view())) return mall;
    return lastIn(*window);
}

std::shared_ptr<KXFloatTipView> showTip(const View& anchor, View* host, const std::optional<Items>& row,
                                        int64_t type, TipRule rule) {
    if (!host) return nullptr;
    for (const auto& old : host->subviewsOfType<KXFloatTipView>()) old->removeFromSuperview();
    auto tip = make<KXFloatTipView>();
    tip->setType(type);
    tip->setModel(row);

    const double s = kit::scaleOf(kit::Canvas::current);
    const os::Rect at = anchor.convertTo(anchor.bounds(), host);
    double x = at.x, y = at.y;
    const os::Size size = tip->size();
    if (rule == TipRule::pageCell) {
        y = std::min(y, 367 * s - size.height);
        x += 55 * s;
    } else {
        y = std::min(y, 667 * s - size.height) - 20 * s;
        x = std::min(x, 375 * s - size.width) - 20 * s;
    }
    tip->setFrame({x, y, size.width, size.height});
    host->addSubview(tip);
    os::dispatch::mainQueue().after(3s, [weakTip = std::weak_ptr(tip)] {
        if (const auto shown = weakTip.lock()) shown->removeFromSuperview();
    });
    return tip;
}

}  // namespace kx::turntable
