#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXHolidayWelfarePage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

namespace kx {

/// The portrait holiday welfare page, menu 10.
class KXPorHolidayWelfareCell : public KXHolidayWelfarePage<KXPorContentGiftCell> {
public:
    using KXHolidayWelfarePage::KXHolidayWelfarePage;
};

}  // namespace kx
