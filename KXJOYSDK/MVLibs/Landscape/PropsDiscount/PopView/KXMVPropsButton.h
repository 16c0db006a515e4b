#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVItemTile.h"

namespace kx {

/// The tile of every item list but the time-limited gifts: reward and draw results, queued offers,
/// and the rows of the gift and discount centers. Its mask stays hidden unless a caller shows it.
class KXMVPropsButton : public KXMVItemTile {
public:
    /// Binds any item row. Name and badge follow the orientation of now.
    void setModel(const Items& row);
    /// Binds the row with the geometry of the portrait rows.
    void bindModel(const Items& row);

    const Items& model() const { return model_; }

protected:
    void didCreate() override;

private:
    Items model_;
};

}  // namespace kx
