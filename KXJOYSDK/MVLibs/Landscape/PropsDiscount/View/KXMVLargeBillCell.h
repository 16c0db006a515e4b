#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLargeBillPage.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLargeBillRow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

/// The landscape large-bill page, menu 18.
class KXMVLargeBillCell : public KXLargeBillPage<KXRightViewCell, KXMVLargeBillChildCell> {
public:
    using KXLargeBillPage::KXLargeBillPage;
};

}  // namespace kx
