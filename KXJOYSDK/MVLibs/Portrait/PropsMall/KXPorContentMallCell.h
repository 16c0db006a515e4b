#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The portrait mall page: the base of every portrait page cell (interface in KXPropsPageCell.h), and
/// by itself the empty page of a menu number outside 11 to 15. Its views: the bottom tip's frame
/// (`bottomBg`) with its label (`bottomTips`, which pages set as their layout says), the daily-gift
/// button and the hidden placeholder, on the 375 x 667 canvas. The window shows `rule_1` above the
/// page itself.
class KXPorContentMallCell : public KXPropsPageCell {
public:
    using KXPropsPageCell::KXPropsPageCell;

    kit::Canvas canvas() const override { return kit::Canvas::portrait; }

    const std::shared_ptr<os::ui::ImageView>& bottomBg() const { return bottomBg_; }
    const std::shared_ptr<os::ui::Label>& bottomTips() const { return bottomTips_; }

protected:
    void didCreate() override;
    DayGiftLook dayGiftLook(bool claimed) const override;

private:
    std::shared_ptr<os::ui::ImageView> bottomBg_;
    std::shared_ptr<os::ui::Label> bottomTips_;
};

}  // namespace kx
