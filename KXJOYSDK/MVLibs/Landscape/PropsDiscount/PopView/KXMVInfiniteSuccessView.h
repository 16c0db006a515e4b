#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"
#include "os/foundation/Value.h"
#include "os/ui/Label.h"

namespace kx {

/// The amount won in one unlimited-recharge game. Both buttons close it, after its close block.
class KXMVInfiniteSuccessView : public KXMVPropsPopView {
public:
    /// A text or a number; it shows as "￥" and the amount.
    void bindModel(const os::Json& amount);
    void show();
    void dissmiss() override { closeRunning(closeBlock_); }

    const std::shared_ptr<os::ui::Button>& sureBtn() const { return sureBtn_; }
    const std::shared_ptr<os::ui::Label>& moneyLabel() const { return moneyLabel_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::Button> sureBtn_;
    std::shared_ptr<os::ui::Label> moneyLabel_;
};

}  // namespace kx
