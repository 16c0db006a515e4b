/*
 * Places the landscape service page's web view, scaled from canvas units.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXKefuCenterCell.h"

namespace kx {

os::Rect KXKefuCenterCell::webFrame() const {
    return os::Rect{20, 100, 470, 250}.scaled(scale());
}

}  // namespace kx
