#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVItemTile.h"

namespace kx {

/// The tile of the time-limited gift rows and of the optional-gift choice, the only one with a look
/// by the row's state: 1 and 2 plain, 4 masked, any other an empty slot waiting for a choice.
class KXMVFixButton : public KXMVItemTile {
public:
    /// Binds the row and applies its state's look. Name and badge follow the orientation of now.
    void setModel(const Fixed_Gift& row);
    /// Lays a bound tile out again in the large portrait form: only the badge's text, the frames and
    /// the fonts change.
    void bindModel(const Fixed_Gift& row);

    const Fixed_Gift& model() const { return model_; }

protected:
    void didCreate() override;

private:
    Fixed_Gift model_;
};

}  // namespace kx
