#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/CoreAnswers.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"
#include "os/foundation/Value.h"
#include "os/ui/TextView.h"

namespace kx {

/// The game's notice, which the age badge opens: a title and a text that scrolls.
class KXMVNoticeView : public KXMVDialogView {
public:
    void binData(const Notice& notice);
    void show();

    const std::shared_ptr<os::ui::ImageView>& backBg() const { return backBg_; }
    const std::shared_ptr<os::ui::ImageView>& titleBg() const { return titleBg_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::TextView>& textView() const { return textView_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::ImageView> backBg_, titleBg_;
    std::shared_ptr<os::ui::Label> titleLabel_;
    std::shared_ptr<os::ui::TextView> textView_;
};

}  // namespace kx
