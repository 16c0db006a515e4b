/*
 * Gives the gift center its portrait form by supplying what the shared portrait layout leaves
 * open, the background's frame and picture.
 */
#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftsWindow.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorCenterView.h"

namespace kx {

/// The portrait gift center.
class KXMVPorPropsGiftsView : public KXPorCenterView<KXGiftsWindow> {
protected:
    kit::Place backgroundPlace() const override {
        return {{5, 77, 365, 520}, {.backgroundImage = "KXJOYSDK.bundle/portrait/bg_supergifts"}};
    }
};

}  // namespace kx
