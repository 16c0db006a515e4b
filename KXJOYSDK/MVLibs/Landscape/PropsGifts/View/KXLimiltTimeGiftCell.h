#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTimeLimitPage.h"

namespace kx {

/// The landscape time-limited gifts page, menu 2.
class KXLimiltTimeGiftCell : public KXTimeLimitPage<KXRightViewCell> {
public:
    using KXTimeLimitPage::KXTimeLimitPage;
};

}  // namespace kx
