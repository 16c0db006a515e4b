#pragma once

#include <functional>
#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftItemTips.h"

/// The tip bubbles of the daily welfare's coin-shop rows and sign-in steps, beside the item tips'
/// hosts of KXGiftItemTips.h.
namespace kx::gifttips {

/// The landscape gift center around the view, or null.
os::ui::View* landscapeWindowOf(const os::ui::View& view);

enum class Rule {
    /// 55 units right of the anchor, pulled up to end above 367 units.
    beside,
    /// At the anchor, kept inside 375 x 667 units, then 20 units up and to the left.
    inside,
};

/// Replaces any tip in `host` with one that `bind` fills, by the anchor, for three seconds. Without a
/// host nothing is shown and null comes back.
std::shared_ptr<KXFloatTipView> showBubble(const os::ui::View& anchor, os::ui::View* host,
                                           const std::function<void(KXFloatTipView&)>& bind, Rule rule);

}  // namespace kx::gifttips
