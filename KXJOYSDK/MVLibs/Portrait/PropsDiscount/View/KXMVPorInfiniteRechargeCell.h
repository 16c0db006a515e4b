#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXInfiniteRechargePage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

namespace kx {

/// The portrait unlimited-recharge page, menu 20.
class KXMVPorInfiniteRechargeCell : public KXInfiniteRechargePage<KXPorContentGiftCell> {
public:
    using KXInfiniteRechargePage::KXInfiniteRechargePage;
};

}  // namespace kx
