#pragma once

#include <optional>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"

namespace kx {

/// A whole picture with one button and no close control: the lucky gift, whose picture the servers
/// may re-skin, or the activity image, which exists only as a downloaded skin. The button runs the
/// close block and closes the pop-up; what it means is its opener's business.
class KXMVLuckyGiftView : public KXMVPropsPopView {
public:
    static constexpr char kActiveImg[] = "activeImg";

    /// The lucky gift, unless show(kActiveImg) chose the activity image before.
    void show();
    /// Shows the variant that `imageType` names.
    void show(std::string imageType);
    /// Runs no block.
    void dissmiss() override { closeRunning({}); }
    /// The block first, once, then the pop-up goes.
    void luckyGiftBtnClick() { closeRunning(closeBlock_); }

    const std::optional<std::string>& imageType() const { return imageType_; }
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }

protected:
    void didCreate() override;

private:
    std::optional<std::string> imageType_;
    std::shared_ptr<os::ui::Button> getBtn_;
};

}  // namespace kx
