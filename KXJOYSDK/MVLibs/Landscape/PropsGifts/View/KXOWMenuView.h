#pragma once

#include "os/ui/Label.h"

namespace kx {

/// A column header of the online-time welfare grid, in both layouts: its title, and a white line on
/// its left that separates it from the column before.
class KXOWMenuView : public os::ui::View {
public:
    using View::View;

    const std::shared_ptr<os::ui::Label>& menuLabel() const { return menuLabel_; }
    const std::shared_ptr<os::ui::View>& marginBg() const { return marginBg_; }

protected:
    void didCreate() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<os::ui::Label> menuLabel_;
    std::shared_ptr<os::ui::View> marginBg_;
};

}  // namespace kx
