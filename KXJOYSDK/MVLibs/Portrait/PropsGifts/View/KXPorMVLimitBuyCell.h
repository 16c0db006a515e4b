#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyPage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorLimitBuyChildCell.h"

namespace kx {

/// The portrait limited-purchase page, menu 7.
class KXPorMVLimitBuyCell : public KXLimitBuyPage<KXPorContentGiftCell, KXPorLimitBuyChildCell> {
public:
    using KXLimitBuyPage::KXLimitBuyPage;
};

}  // namespace kx
