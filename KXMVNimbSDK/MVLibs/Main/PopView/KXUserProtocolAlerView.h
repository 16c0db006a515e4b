#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"
#include "os/ui/TextView.h"

namespace kx {

namespace kit {
struct Placed;
}

/// Asks the player to accept the user agreement and the privacy policy. Only agreeing closes it.
class KXUserProtocolAlerView : public KXMVDialogView {
public:
    using Action = std::function<void()>;

    const std::string& strContent() const { return textView_->text(); }
    /// The first "《用户隐私政策》" and the first "《用户服务协议》" become links.
    void setStrContent(std::string_view text);

    /// `sureAction` runs once the dialog has faded out. `privateAction` and `delegateAction` answer
    /// the links to the privacy policy and the user agreement. Each may be empty.
    void showAlertSureAction(Action sureAction, Action cancelAction, Action privateAction,
                             Action delegateAction);

    const os::ui::ViewPtr& contentView() const { return contentView_; }
    const std::shared_ptr<os::ui::Label>& titleL() const { return titleL_; }
    const std::shared_ptr<os::ui::TextView>& textView() const { return textView_; }
    const std::shared_ptr<os::ui::Button>& agreeBtn() const { return agreeBtn_; }
    const std::shared_ptr<os::ui::Button>& diagreeBtn() const { return diagreeBtn_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::Button> addButton(const kit::Placed& place, std::string_view title);
    void dismissAlertView(const os::ui::Button* sender);
    void followLink(const std::string& url);

    os::ui::ViewPtr contentView_;
    std::shared_ptr<os::ui::Label> titleL_;
    std::shared_ptr<os::ui::TextView> textView_;
    std::shared_ptr<os::ui::Button> agreeBtn_, diagreeBtn_;
    Action agreeActionBlock_, disagreeActionBlock_, privateActionBlock_, delegateDisagreeActionBlock_;
};

}  // namespace kx
