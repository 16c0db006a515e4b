#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftTips.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "os/dispatch/Queue.h"

namespace kx::gifttips {

using namespace os::ui;
using namespace std::chrono_literals;

View* landscapeWindowOf(const View& view) {
    return view.ancestorOfType<KXMVPropsGiftsView>();
}

std::shared_ptr<KXFloatTipView> showBubble(const View& anchor, View* host,
                                           const std::function<void(KXFloatTipView&)>& bind, Rule rule) {
    if (!host) return nullptr;
    for (const auto& old : host->subviewsOfType<KXFloatTipView>()) old->removeFromSuperview();
    auto tip = make<KXFloatTipView>();
    bind(*tip);

    const double s = kit::scaleOf(kit::Canvas::current);
    const os::Rect at = anchor.convertTo(anchor.bounds(), host);
    double x = at.x, y = at.y;
    const os::Size size = tip->size();
    if (rule == Rule::beside) {
        y = std::min(y, 367 * s - size.height);
        x += 55 * s;
    } else {
        y = std::min(y, 667 * s - size.height) - 20 * s;
        x = std::min(x, 375 * s - size.width) - 20 * s;
    }
    tip->setFrame({x, y, size.width, size.height});
    host->addSubview(tip);
    os::dispatch::mainQueue().after(3s, [shown = std::weak_ptr(tip)] {
        if (const auto tip = shown.lock()) tip->removeFromSuperview();
    });
    return tip;
}

}  // namespace kx::gifttips
