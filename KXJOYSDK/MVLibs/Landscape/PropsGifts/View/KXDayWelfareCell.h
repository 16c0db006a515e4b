#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfarePage.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

/// The landscape daily-welfare page of menu 9 (interface in KXDayWelfarePage.h): its tabs sit on a
/// strip above the panel and the selected one grows, with larger title art.
class KXDayWelfareCell : public KXDayWelfarePage<KXRightViewCell> {
public:
    using KXDayWelfarePage::KXDayWelfarePage;

    const std::shared_ptr<os::ui::ImageView>& shoptopBg() const { return shoptopBg_; }
    const std::shared_ptr<os::ui::ImageView>& recoTitleBg() const { return recoTitleBg_; }
    const std::shared_ptr<os::ui::ImageView>& shopTitleBg() const { return shopTitleBg_; }

protected:
    void didCreate() override;
    const kit::Layout<KXDayWelfarePart>& dayLayout() const override;
    std::string panelImage() const override;
    std::string ruleTitle() const override { return "规则"; }
    void showTabLook(bool shopSelected) override;
    void showTexts(const KXMVPropsModel& model) override;

private:
    std::shared_ptr<os::ui::ImageView> shoptopBg_, recoTitleBg_, shopTitleBg_;
};

}  // namespace kx
