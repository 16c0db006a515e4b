#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsPopView.h"
#include "os/ui/TextView.h"

namespace kx {

/// A page's rules: a text that scrolls and cannot be edited. Both buttons close it; nothing is reported.
class KXMVVoucherRuleView : public KXMVPropsPopView {
public:
    void setContentString(std::string_view text) { content_->setText(text); }
    void show();
    void dissmiss() override { closeRunning({}); }

    const std::shared_ptr<os::ui::ImageView>& titleBg() const { return titleBg_; }
    const std::shared_ptr<os::ui::TextView>& content() const { return content_; }
    const std::shared_ptr<os::ui::Button>& sureBtn() const { return sureBtn_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::ImageView> titleBg_;
    std::shared_ptr<os::ui::TextView> content_;
    std::shared_ptr<os::ui::Button> sureBtn_;
};

}  // namespace kx
