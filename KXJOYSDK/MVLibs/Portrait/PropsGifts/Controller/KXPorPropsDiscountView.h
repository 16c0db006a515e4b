#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXDiscountWindow.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorCenterView.h"

namespace kx {

/// The portrait discount center. Its pages carry their own level and edition menus; a page's recharge
/// event closes it with flag 1 and nothing more, and a close from outside serves the pop-up queue as
/// the close button does.
class KXPorPropsDiscountView : public KXPorCenterView<KXDiscountWindow> {
protected:
    kit::Place backgroundPlace() const override {
        return {{5, 75, 365, 520}, {.backgroundImage = "KXJOYSDK.bundle/portrait/bg_supergifts_dis"}};
    }
    bool dismissServesQueue() const override { return true; }
};

}  // namespace kx
