#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftPageHost.h"

namespace kx {

/// The landscape content host of the gift and discount centers: one page, 367 design units high, of the
/// class that its page table names for the menu number.
class KXMVRightBaseController : public KXGiftPageHost {
public:
    KXMVRightBaseController();
};

}  // namespace kx
