#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXWarOrderPage.h"

namespace kx {

/// The landscape season pass, menu 23.
class KXMVWarOrderCell : public KXWarOrderPage<KXRightViewCell> {
public:
    using KXWarOrderPage::KXWarOrderPage;
};

}  // namespace kx
