#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenuStrip.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorGiftMenuCell.h"

namespace kx {

/// The portrait gift and discount centers' menu: a strip of `KXPorGiftMenuCell` tabs above the page.
/// `view()` is the collection view, which the container places.
class KXPorGiftsMenuView : public KXPropsMenuStrip<KXPorGiftMenuCell> {
public:
    /// With its strip, which scrolls sideways.
    static std::shared_ptr<KXPorGiftsMenuView> withStrip();
};

}  // namespace kx
