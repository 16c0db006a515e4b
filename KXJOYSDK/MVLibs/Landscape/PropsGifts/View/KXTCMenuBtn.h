#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/KXTotalChargeModel.h"
#include "os/ui/Button.h"

namespace kx {

/// A tab of the landscape cumulative-recharge page: the tab it stands for, its title, and a look for
/// the selected tab.
class KXTCMenuBtn : public os::ui::Button {
public:
    using Button::Button;

    void setModel(const TCList& model);
    const TCList& model() const { return model_; }

protected:
    void didCreate() override;

private:
    TCList model_;
};

}  // namespace kx
