#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXQuestionnairePage.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDaySwitch.h"

namespace kx {

/// The portrait questionnaire page (interface in KXQuestionnairePage.h): the tip at the bottom, the
/// panel inside the tip's width. It concerns only binds of menu 9, and when the boot index lists both
/// of menu 9's sub-pages ("211" and "21"), a switch at the top leads back to the daily welfare.
class KXPorQuestionnAireCell : public KXQuestionnairePage<KXPorContentGiftCell> {
public:
    using KXQuestionnairePage::KXQuestionnairePage;

    /// The switch's "Zeku商城" half: asks the container for sub-page 0.
    void switchBtnClick();

    const std::shared_ptr<os::ui::ImageView>& switchBg() const { return switch_.background; }
    const std::shared_ptr<os::ui::Button>& switchBtn0() const { return switch_.button0; }
    const std::shared_ptr<os::ui::Button>& switchBtn1() const { return switch_.button1; }

protected:
    void didCreate() override;
    const kit::Layout<KXQuestionnairePart>& questionLayout() const override;
    const KXQuestionnaireMetrics& metrics() const override;
    os::Rect rewardTagFrame(double panelWidth) const override;
    void placeHeader(const std::string& title, const os::ui::AttributedText& contents) override;
    bool willBind(const std::string& event) override;

private:
    KXPorDaySwitch switch_;
};

}  // namespace kx
