#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXWarOrderPage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

namespace kx {

/// The portrait season pass, menu 23.
class KXPorWarOrderCell : public KXWarOrderPage<KXPorContentGiftCell> {
public:
    using KXWarOrderPage::KXWarOrderPage;
};

}  // namespace kx
