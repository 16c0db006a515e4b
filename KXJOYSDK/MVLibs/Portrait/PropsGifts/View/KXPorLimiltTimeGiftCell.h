#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTimeLimitPage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

namespace kx {

/// The portrait time-limited gifts page, menu 2.
class KXPorLimiltTimeGiftCell : public KXTimeLimitPage<KXPorContentGiftCell> {
public:
    using KXTimeLimitPage::KXTimeLimitPage;
};

}  // namespace kx
