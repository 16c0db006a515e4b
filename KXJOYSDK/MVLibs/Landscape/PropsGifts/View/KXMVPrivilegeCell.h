#pragma once

#include <memory>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeLevel.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegePage.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

/// The landscape privilege page of menus 3, 4 and 5: one level, which the container's drop-down picks
/// and binds as the sub-page, with its rewards, its money line or countdown, and its buttons. The title
/// is the level's on menus 3 and 5 and the page's on menu 4.
class KXMVPrivilegeCell : public KXPrivilegePage<KXPrivilegeLevel<KXRightViewCell>> {
public:
    using KXPrivilegePage::KXPrivilegePage;

    const std::shared_ptr<os::ui::ImageView>& contentBg() const { return contentBg_; }

protected:
    void didCreate() override;
    void showHeader(const std::string& menu) override;
    void showContent(bool shown) override;
    void showLevels(const std::string& menu) override;
    void placeSubtitle() override;
    void showSponsorPart(const List& selected) override;
    bool freeClaimBesidePrice() const override { return true; }

private:
    void placeTitle(const std::string& title);

    std::shared_ptr<os::ui::ImageView> contentBg_;
};

}  // namespace kx
