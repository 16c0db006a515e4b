/*
 * Finds the view that a turntable tooltip goes into and shows it there. The two finders give a
 * host or null, and showTip passes the host on to showFloatTip, with the TipRule turned into a
 * place.
 */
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

// The search starts at the superview, so a view that is itself a TipHost never gets itself back;
// the nearest host above it wins.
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
    // A mall under the root controller wins even when another lies directly in the window.
    if (const auto& root = window->rootViewController())
        if (View* mall = lastIn(*root->view())) return mall;
    return lastIn(*window);
}

std::shared_ptr<KXFloatTipView> showTip(const View& anchor, View* host, const std::optional<Items>& row,
                                        int64_t type, TipRule rule) {
    return showFloatTip(
        anchor, host,
        [&](KXFloatTipView& tip) {
            tip.setType(type);
            tip.setModel(row);
        },
        rule == TipRule::pageCell ? KXFloatTipPlace::beside : KXFloatTipPlace::inside);
}

}  // namespace kx::turntable
