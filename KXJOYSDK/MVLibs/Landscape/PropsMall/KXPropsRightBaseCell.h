#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The landscape mall page: the base of every landscape page cell (interface in KXPropsPageCell.h),
/// and by itself the empty page of a menu number outside 11 to 15. Its views: the tip line
/// (`topTipLabel`, which pages set to their model's `rule_1`), an empty `cellContentImage` for the
/// page's main picture, the daily-gift button and the hidden placeholder, on the 667 x 375 canvas
/// ("mall/" images).
class KXPropsRightBaseCell : public KXPropsPageCell {
public:
    using KXPropsPageCell::KXPropsPageCell;

    kit::Canvas canvas() const override { return kit::Canvas::landscape; }

    const std::shared_ptr<os::ui::Label>& topTipLabel() const { return topTipLabel_; }
    const std::shared_ptr<os::ui::ImageView>& cellContentImage() const { return cellContentImage_; }

protected:
    void didCreate() override;
    DayGiftLook dayGiftLook(bool claimed) const override;

private:
    std::shared_ptr<os::ui::Label> topTipLabel_;
    std::shared_ptr<os::ui::ImageView> cellContentImage_;
};

}  // namespace kx
