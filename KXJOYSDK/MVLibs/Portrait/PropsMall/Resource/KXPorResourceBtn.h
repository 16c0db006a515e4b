#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceBtn.h"

namespace kx {

/// A tab of the portrait resource cabinet's column: the landscape tab on the portrait frames, with
/// white texts over a coloured shadow.
class KXPorResourceBtn : public KXResourceBtn {
protected:
    void didCreate() override;
    void showTexts(const RPList& row) override;
};

}  // namespace kx
