#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLuckyCardPage.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

/// The landscape lucky-card page, menu 19.
class KXMVLuckyCardCell : public KXLuckyCardPage<KXRightViewCell> {
public:
    using KXLuckyCardPage::KXLuckyCardPage;
};

}  // namespace kx
