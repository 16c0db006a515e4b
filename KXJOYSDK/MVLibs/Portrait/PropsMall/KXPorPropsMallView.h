#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallWindow.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallContentController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallMenuView.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The portrait mall: the title art with the page's tip beside it, a strip of menu tabs, the page below
/// it, and the close button under the panel.
class KXPorPropsMallView : public KXTwin<KXMallWindow, KXPortraitTwin> {
public:
    const std::shared_ptr<os::ui::ImageView>& mainBg() const { return mainBg_; }
    const std::shared_ptr<os::ui::ImageView>& titleBg() const { return titleBg_; }
    const std::shared_ptr<os::ui::Label>& topTipLabel() const { return topTipLabel_; }
    KXPorMallContentController& dataVC() { return static_cast<KXPorMallContentController&>(pageHost()); }
    KXPorMallMenuView& menu() { return static_cast<KXPorMallMenuView&>(propsMenuVC()); }
    const std::shared_ptr<os::ui::Button>& closeButton() const { return closeButton_; }

protected:
    void didCreate() override;
    os::Rect panelFrame(os::Size screen) const override;
    std::shared_ptr<KXMallMenu> makeMenu() override;
    std::shared_ptr<KXPropsPageHost> makeHost() override;
    void bindLook(const std::string& menu, const MDict& data) override;
    void placeVersion(os::ui::Label& label) const override;

private:
    std::shared_ptr<os::ui::ImageView> mainBg_;
    std::shared_ptr<os::ui::ImageView> titleBg_;
    std::shared_ptr<os::ui::Label> topTipLabel_;
    std::shared_ptr<os::ui::Button> closeButton_;
};

}  // namespace kx
