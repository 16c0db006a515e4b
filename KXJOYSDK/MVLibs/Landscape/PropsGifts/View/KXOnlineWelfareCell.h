#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOWChildCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOnlineWelfarePage.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

/// The landscape online-time welfare page, menu 8.
class KXOnlineWelfareCell : public KXOnlineWelfarePage<KXRightViewCell, KXOWChildCell> {
public:
    using KXOnlineWelfarePage::KXOnlineWelfarePage;
};

}  // namespace kx
