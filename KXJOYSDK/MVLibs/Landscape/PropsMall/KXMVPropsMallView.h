#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMenuController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsMallRightBaseController.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The landscape mall: a column of menu tabs at the left of the panel and the page at the right.
class KXMVPropsMallView : public KXTwin<KXMallWindow, KXMallLandscapeTwin> {
public:
    /// The panel's background, which carries every other view.
    const std::shared_ptr<os::ui::ImageView>& backBgView() const { return backBgView_; }
    KXPropsMallRightBaseController& rightDataVC() {
        return static_cast<KXPropsMallRightBaseController&>(pageHost());
    }
    KXMVPropsMenuController& menu() { return static_cast<KXMVPropsMenuController&>(propsMenuVC()); }
    const std::shared_ptr<os::ui::Button>& closeButton() const { return closeButton_; }

protected:
    void didCreate() override;
    os::Rect panelFrame(os::Size screen) const override;
    std::shared_ptr<KXMallMenu> makeMenu() override;
    std::shared_ptr<KXPropsPageHost> makeHost() override;
    void bindLook(const std::string& menu, const MDict& data) override;
    void placeVersion(os::ui::Label& label) const override;

private:
    std::shared_ptr<os::ui::ImageView> backBgView_;
    std::shared_ptr<os::ui::Button> closeButton_;
};

}  // namespace kx
