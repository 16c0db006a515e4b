#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfarePage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDaySwitch.h"

namespace kx {

/// The portrait daily-welfare page of menu 9 (interface in KXDayWelfarePage.h). When the boot index
/// lists both of menu 9's sub-pages ("211" and "21"), a switch at the top leads to the questionnaire.
class KXPorDayWelfareCell : public KXDayWelfarePage<KXPorContentGiftCell> {
public:
    using KXDayWelfarePage::KXDayWelfarePage;

    /// The switch's "问卷调查" half: asks the container for sub-page 1.
    void switchBtnClick();

    const std::shared_ptr<os::ui::ImageView>& switchBg() const { return switch_.background; }
    const std::shared_ptr<os::ui::Button>& switchBtn0() const { return switch_.button0; }
    const std::shared_ptr<os::ui::Button>& switchBtn1() const { return switch_.button1; }

protected:
    void didCreate() override;
    const kit::Layout<KXDayWelfarePart>& dayLayout() const override;
    std::string panelImage() const override;
    std::string ruleTitle() const override { return "规 则"; }
    void showTabLook(bool shopSelected) override;
    void showTexts(const KXMVPropsModel& model) override;
    void didBind() override;

private:
    KXPorDaySwitch switch_;
};

}  // namespace kx
