#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallMenu.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenuStrip.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallMenuCell.h"

namespace kx {

/// The portrait mall menu: a strip of `KXPorMallMenuCell` tabs above the page.
class KXPorMallMenuView : public KXPropsMenuStrip<KXPorMallMenuCell> {
public:
    /// With its strip, which scrolls sideways.
    static std::shared_ptr<KXPorMallMenuView> withStrip();
};

}  // namespace kx
