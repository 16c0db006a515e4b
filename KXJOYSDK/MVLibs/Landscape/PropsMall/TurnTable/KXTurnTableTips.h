#pragma once

#include <memory>
#include <optional>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"

/// The item tooltips of the turntable pages: a segment's, and the prize in a wheel's centre.
namespace kx::turntable {

/// Marks the page cells that hold a wheel: the tooltips of their segments (in landscape) and of their
/// centre prizes go into them.
class TipHost {
public:
    virtual ~TipHost() = default;
};

/// The page cell around the view, or null.
os::ui::View* pageCellOf(const os::ui::View& view);
/// The portrait mall window that is open last, under the root view controller's view or else
/// directly in the window; null when none is.
os::ui::View* portraitMallWindow();

enum class TipRule {
    /// Beside the anchor, 55 units to the right, pulled up to stay above 367 units.
    pageCell,
    /// At the anchor, kept inside 375 x 667 units, then 20 units up and to the left.
    mallWindow,
};

/// Replaces any tooltip in `host` with one for `row` by the anchor, for three seconds. Without a
/// host nothing is shown and null comes back.
std::shared_ptr<KXFloatTipView> showTip(const os::ui::View& anchor, os::ui::View* host,
                                        const std::optional<Items>& row, int64_t type, TipRule rule);

}  // namespace kx::turntable
