#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The landscape gift and discount page: the base of every landscape page cell of those centers
/// (interface in KXPropsPageCell.h), and by itself the empty page of a menu number without one. Its
/// views, which pages fill from their models: the tip line at the top, the title with its two
/// decorations, the rule text, the hidden placeholder and the daily-gift button, on the 667 x 375
/// canvas ("gifts/" images).
class KXRightViewCell : public KXPropsPageCell {
public:
    using KXPropsPageCell::KXPropsPageCell;

    kit::Canvas canvas() const override { return kit::Canvas::landscape; }

    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::Label>& ruleLabel() const { return ruleLabel_; }
    const std::shared_ptr<os::ui::Label>& topTipLabel() const { return topTipLabel_; }
    const std::shared_ptr<os::ui::ImageView>& titleLeftLine() const { return titleLeftLine_; }
    const std::shared_ptr<os::ui::ImageView>& titleBottomLine() const { return titleBottomLine_; }

protected:
    void didCreate() override;
    DayGiftLook dayGiftLook(bool claimed) const override;

private:
    std::shared_ptr<os::ui::Label> titleLabel_, ruleLabel_, topTipLabel_;
    std::shared_ptr<os::ui::ImageView> titleLeftLine_, titleBottomLine_;
};

}  // namespace kx
