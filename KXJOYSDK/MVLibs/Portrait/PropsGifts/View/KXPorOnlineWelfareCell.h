#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOnlineWelfarePage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorOWChildCell.h"

namespace kx {

/// The portrait online-time welfare page, menu 8.
class KXPorOnlineWelfareCell : public KXOnlineWelfarePage<KXPorContentGiftCell, KXPorOWChildCell> {
public:
    using KXOnlineWelfarePage::KXOnlineWelfarePage;
};

}  // namespace kx
