#pragma once

#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegePage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeMenuController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPrivilegeRightVc.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "os/ui/Button.h"

namespace kx {

/// The portrait privilege page of menus 3, 4 and 5: the level menu beside the level panel in one card,
/// the money line and subtitle (menus 3 and 5) or the countdown and the disabled free claim of a level
/// for sale (menu 4) above it. A pick in the menu shows that level in the panel without a request and
/// tells the container through the select block; the bound sub-page is the level, the last past the
/// end and the first before the start, and the container is told of such a change too.
class KXPorPrivilegeCell : public KXPrivilegePage<KXPorContentGiftCell> {
public:
    using KXPrivilegePage::KXPrivilegePage;

    /// The menu's pick.
    void levelPicked(int64_t row);

    const std::shared_ptr<KXPorPrivilegeMenuController>& propsMenuVC() const { return propsMenuVC_; }
    const std::shared_ptr<KXPorPrivilegeRightVc>& rightDataVC() const { return rightDataVC_; }
    const std::shared_ptr<os::ui::ImageView>& contentBg() const { return contentBg_; }
    /// The free claim of a level for sale, which never takes taps.
    const std::shared_ptr<os::ui::Button>& getBtn() const { return getBtn_; }

protected:
    void didCreate() override;
    void showHeader(const std::string& menu) override;
    void showContent(bool shown) override;
    void showLevels(const std::string& menu) override;
    void placeSubtitle() override;
    void showSponsorPart(const List& selected) override;

private:
    void bindPanel(const std::string& menu);

    std::shared_ptr<KXPorPrivilegeMenuController> propsMenuVC_;
    std::shared_ptr<KXPorPrivilegeRightVc> rightDataVC_;
    std::shared_ptr<os::ui::ImageView> contentBg_;
    std::shared_ptr<os::ui::View> menuHolder_;
    std::shared_ptr<os::ui::Button> getBtn_;
};

}  // namespace kx
