#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXKefuCenterPage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

namespace kx {

/// The portrait customer-service page of menu 22 (interface in KXKefuCenterPage.h), its site centred
/// across the page.
class KXPorKefuCenterCell : public KXKefuCenterPage<KXPorContentGiftCell> {
public:
    using KXKefuCenterPage::KXKefuCenterPage;

protected:
    os::Rect webFrame() const override;
};

}  // namespace kx
