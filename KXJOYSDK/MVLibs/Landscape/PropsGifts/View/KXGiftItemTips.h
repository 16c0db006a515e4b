#pragma once

#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"

/// The item tips of the gift center's rows: one tip per host view at a time, for three seconds.
namespace kx::gifttips {

/// The landscape content host's background panel around the view, in whichever container holds the
/// host; null outside one.
os::ui::View* panelOf(const os::ui::View& view);
/// The page cell around the view; null outside one.
os::ui::View* pageOf(const os::ui::View& view);
/// The portrait gift center that is open last, under the root view controller's view or else directly
/// in the window; null when none is.
os::ui::View* portraitGiftsWindow();

/// Where a tip goes from the tapped tile's origin in the host, in design units: kept above `bottom`
/// (and left of `right` when given), then moved by `shift`.
struct TipRule {
    double bottom = 0;
    double right = 0;  ///< 0: no limit
    os::Point shift;
};

/// Replaces any tip in `host` with one for `item` by the anchor, for three seconds; `scale` is points
/// per design unit. Without a host nothing is shown and null comes back.
std::shared_ptr<KXFloatTipView> showTip(const os::ui::View& anchor, os::ui::View* host, const Items& item,
                                        const TipRule& rule, double scale);

}  // namespace kx::gifttips
