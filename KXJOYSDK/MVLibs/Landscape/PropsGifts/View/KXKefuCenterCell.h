#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXKefuCenterPage.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

/// The landscape customer-service page of menu 22 (interface in KXKefuCenterPage.h).
class KXKefuCenterCell : public KXKefuCenterPage<KXRightViewCell> {
public:
    using KXKefuCenterPage::KXKefuCenterPage;

protected:
    os::Rect webFrame() const override;
};

}  // namespace kx
