#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftItemTips.h"

#include <algorithm>
#include <chrono>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXMVPorPropsGiftsView.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"
#include "os/ui/Window.h"

namespace kx::gifttips {

using namespace os::ui;
using namespace std::chrono_literals;

View* pageOf(const View& view) {
    return view.ancestorOfType<KXPropsPageCell>();
}

View* panelOf(const View& view) {
    // The page is the one row of its host's table, which lies on the panel.
    const auto* page = view.ancestorOfType<KXPropsPageCell>();
    const auto* host = page ? page->ancestorOfType<TableView>() : nullptr;
    return host ? host->superview() : nullptr;
}

View* portraitGiftsWindow() {
    auto& app = Application::shared();
    auto window = app.delegateWindow();
    if (!window) window = app.keyWindow();
    if (!window) return nullptr;
    const auto lastIn = [](const View& parent) -> View* {
        const auto found = parent.subviewsOfType<KXMVPorPropsGiftsView>();
        return found.empty() ? nullptr : found.back().get();
    };
    if (const auto& root = window->rootViewController())
        if (View* center = lastIn(*root->view())) return center;
    return lastIn(*window);
}

std::shared_ptr<KXFloatTipView> showTip(const View& anchor, View* host, const Items& item,
                                        const TipRule& rule, double scale) {
    if (!host) return nullptr;
    for (const auto& old : host->subviewsOfType<KXFloatTipView>()) old->removeFromSuperview();
    auto tip = make<KXFloatTipView>();
    tip->setModel(item);

    const os::Rect at = anchor.convertTo(anchor.bounds(), host);
    const os::Size size = tip->size();
    double x = at.x, y = std::min(at.y, rule.bottom * scale - size.height);
    if (rule.right > 0) x = std::min(x, rule.right * scale - size.width);
    tip->setFrame({x + rule.shift.x * scale, y + rule.shift.y * scale, size.width, size.height});
    host->addSubview(tip);
    os::dispatch::mainQueue().after(3s, [weakTip = std::weak_ptr(tip)] {
        if (const auto shown = weakTip.lock()) shown->removeFromSuperview();
    });
    return tip;
}

}  // namespace kx::gifttips
