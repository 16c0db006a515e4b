#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXInfiniteRechargePage.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

/// The landscape unlimited-recharge page, menu 20.
class KXMVInfiniteRechargeCell : public KXInfiniteRechargePage<KXRightViewCell> {
public:
    using KXInfiniteRechargePage::KXInfiniteRechargePage;
};

}  // namespace kx
