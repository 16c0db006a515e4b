#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"

namespace kx {

/// The portrait gift and discount page: the base of every portrait page cell of those centers
/// (interface in KXPropsPageCell.h), and by itself the empty page of a menu number without one. Its
/// views, which pages fill from their models: the title, the rule text, the tip line at the bottom
/// (`setBottomTip` gives it the portrait tip style), the hidden placeholder and the daily-gift button,
/// on the 375 x 667 canvas.
class KXPorContentGiftCell : public KXPropsPageCell {
public:
    using KXPropsPageCell::KXPropsPageCell;

    kit::Canvas canvas() const override { return kit::Canvas::portrait; }

    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::Label>& ruleLabel() const { return ruleLabel_; }
    const std::shared_ptr<os::ui::Label>& bottomTipLabel() const { return bottomTipLabel_; }

    /// A page's `rule_1` in the bottom tip line, in the portrait tip style.
    void setBottomTip(const std::string& text);

protected:
    void didCreate() override;
    DayGiftLook dayGiftLook(bool claimed) const override;

private:
    std::shared_ptr<os::ui::Label> titleLabel_, ruleLabel_, bottomTipLabel_;
};

}  // namespace kx
