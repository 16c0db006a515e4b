#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyRow.h"

namespace kx {

/// The portrait limited-purchase row, 96 units high.
class KXPorLimitBuyChildCell : public KXLimitBuyRow {
public:
    using KXLimitBuyRow::KXLimitBuyRow;
    kit::Canvas canvas() const override { return kit::Canvas::portrait; }
};

}  // namespace kx
