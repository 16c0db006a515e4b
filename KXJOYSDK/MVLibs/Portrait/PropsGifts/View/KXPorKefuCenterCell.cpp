/*
 * Centres the scaled 315 x 400 web area across the content view's current width.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorKefuCenterCell.h"

namespace kx {

os::Rect KXPorKefuCenterCell::webFrame() const {
    auto frame = os::Rect{0, 75, 315, 400}.scaled(scale());
    frame.x = (contentView()->width() - frame.width) / 2;
    return frame;
}

}  // namespace kx
