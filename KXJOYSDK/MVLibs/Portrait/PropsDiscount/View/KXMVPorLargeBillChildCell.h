#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLargeBillRow.h"

namespace kx {

/// The portrait pack row, 128 units high.
class KXMVPorLargeBillChildCell : public KXLargeBillRow {
public:
    using KXLargeBillRow::KXLargeBillRow;
    kit::Canvas canvas() const override { return kit::Canvas::portrait; }
};

}  // namespace kx
