#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"

namespace kx {

/// The frame that the start-up notice and the server list share: a title bar, a content area and
/// one button that closes.
class KXMVBulletinView : public KXMVDialogView {
public:
    void show();

    const std::shared_ptr<os::ui::ImageView>& backBg() const { return backBg_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }

protected:
    void didCreate() override;
    /// In points.
    static os::Rect contentFrame();

private:
    std::shared_ptr<os::ui::ImageView> backBg_;
    std::shared_ptr<os::ui::Label> titleLabel_;
};

}  // namespace kx
