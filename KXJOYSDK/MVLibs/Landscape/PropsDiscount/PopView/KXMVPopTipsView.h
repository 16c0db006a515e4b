#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"
#include "os/ui/Label.h"

namespace kx {

/// A confirmation: the caller's message, a close control and "确 定", each closing with its own block.
class KXMVPopTipsView : public KXMVPropsPopView {
public:
    void setContentString(std::string_view text) { content_->setText(text); }
    /// Run when "确 定" closes the tip.
    void setSureBlock(Block block) { sureBlock_ = std::move(block); }
    void show();
    void dissmiss() override { closeRunning(closeBlock_); }
    void sureBtnClick() { closeRunning(sureBlock_); }

    const std::shared_ptr<os::ui::Label>& content() const { return content_; }
    const std::shared_ptr<os::ui::Button>& sureBtn() const { return sureBtn_; }

protected:
    void didCreate() override;

private:
    Block sureBlock_;
    std::shared_ptr<os::ui::Label> content_;
    std::shared_ptr<os::ui::Button> sureBtn_;
};

}  // namespace kx
