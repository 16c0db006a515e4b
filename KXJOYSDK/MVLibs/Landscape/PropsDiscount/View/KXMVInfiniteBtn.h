#pragma once

#include "os/ui/Button.h"
#include "os/ui/Label.h"

namespace kx {

/// An amount tile of the unlimited recharge: its picture, with the amount in white at the bottom, laid
/// out by the status bar's orientation.
class KXMVInfiniteBtn : public os::ui::Button {
public:
    const std::shared_ptr<os::ui::Label>& name() const { return name_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::Label> name_;
};

}  // namespace kx
