#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXHolidayWelfarePage.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

/// The landscape holiday welfare page, menu 10.
class KXHolidayWelfareCell : public KXHolidayWelfarePage<KXRightViewCell> {
public:
    using KXHolidayWelfarePage::KXHolidayWelfarePage;
};

}  // namespace kx
