#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftPageHost.h"

namespace kx {

/// The portrait content host of the gift and discount centers: one page, 525 design units high, of the
/// class that its page table names for the menu number.
class KXPorContentViewController : public KXGiftPageHost {
public:
    KXPorContentViewController();
};

}  // namespace kx
