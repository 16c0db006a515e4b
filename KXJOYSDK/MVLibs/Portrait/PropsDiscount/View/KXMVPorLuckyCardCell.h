#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLuckyCardPage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

namespace kx {

/// The portrait lucky-card page, menu 19.
class KXMVPorLuckyCardCell : public KXLuckyCardPage<KXPorContentGiftCell> {
public:
    using KXLuckyCardPage::KXLuckyCardPage;
};

}  // namespace kx
