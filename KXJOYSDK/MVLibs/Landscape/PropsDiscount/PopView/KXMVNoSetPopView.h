#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"

namespace kx {

/// The notice that a props center has nothing configured. Its picture carries the whole message.
/// It is placed from the window's left edge, on the design canvas, not in the window's middle.
class KXMVNoSetPopView : public KXMVPropsPopView {
public:
    /// On the game's own window.
    void show();
    void dissmiss() override { closeRunning({}); }

protected:
    void didCreate() override;
};

}  // namespace kx
