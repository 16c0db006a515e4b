#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXQuestionnairePage.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

namespace kx {

/// The landscape questionnaire page (interface in KXQuestionnairePage.h): the tip at the top, the
/// title at its natural size beside its decoration, the panel below the description down to the
/// page's bottom. Every bind concerns it; the center's menu offers the daily welfare beside it.
class KXQuestionnAireCell : public KXQuestionnairePage<KXRightViewCell> {
public:
    using KXQuestionnairePage::KXQuestionnairePage;

protected:
    const kit::Layout<KXQuestionnairePart>& questionLayout() const override;
    const KXQuestionnaireMetrics& metrics() const override;
    os::Rect rewardTagFrame(double panelWidth) const override;
    void placeHeader(const std::string& title, const os::ui::AttributedText& contents) override;
    bool willBind(const std::string&) override { return true; }
};

}  // namespace kx
