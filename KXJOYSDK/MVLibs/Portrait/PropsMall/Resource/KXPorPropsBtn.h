#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVItemTile.h"

namespace kx {

/// An item tile of the portrait resource cabinet's panel, for a 52 x 65 unit cell: the icon on its
/// frame with the amount in its lower right corner, and the name below. It takes no touches.
class KXPorPropsBtn : public KXMVItemTile {
public:
    void setModel(const Items& row);
    const Items& model() const { return model_; }

protected:
    void didCreate() override;

private:
    Items model_;
};

}  // namespace kx
