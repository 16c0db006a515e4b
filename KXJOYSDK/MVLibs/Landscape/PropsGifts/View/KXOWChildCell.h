#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOWRow.h"

namespace kx {

/// A row of the landscape online-time welfare grid; its tips go to the content host's panel.
class KXOWChildCell : public KXOWRow {
public:
    using KXOWRow::KXOWRow;
    kit::Canvas canvas() const override { return kit::Canvas::landscape; }
};

}  // namespace kx
