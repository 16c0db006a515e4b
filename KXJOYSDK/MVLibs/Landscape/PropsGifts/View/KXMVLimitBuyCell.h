#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyPage.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyRow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

/// The landscape limited-purchase page, menu 7.
class KXMVLimitBuyCell : public KXLimitBuyPage<KXRightViewCell, KXLimitBuyChildCell> {
public:
    using KXLimitBuyPage::KXLimitBuyPage;
};

}  // namespace kx
