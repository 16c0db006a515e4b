#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLargeBillPage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorLargeBillChildCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

namespace kx {

/// The portrait large-bill page, menu 18.
class KXMVPorLargeBillCell : public KXLargeBillPage<KXPorContentGiftCell, KXMVPorLargeBillChildCell> {
public:
    using KXLargeBillPage::KXLargeBillPage;
};

}  // namespace kx
