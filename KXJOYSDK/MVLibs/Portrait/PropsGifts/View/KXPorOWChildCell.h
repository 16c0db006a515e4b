#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOWRow.h"

namespace kx {

/// A row of the portrait online-time welfare grid; its tips go to the portrait gift center.
class KXPorOWChildCell : public KXOWRow {
public:
    using KXOWRow::KXOWRow;
    kit::Canvas canvas() const override { return kit::Canvas::portrait; }
};

}  // namespace kx
