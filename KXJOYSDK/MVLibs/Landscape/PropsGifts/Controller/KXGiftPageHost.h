#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageHost.h"

namespace kx {

/// What both layouts' content hosts of the gift and discount centers share (`KXMVRightBaseController`,
/// `KXPorContentViewController`): the page host, whose menu 9 shows the daily welfare or the
/// questionnaire by the extra sub-menu list that the boot index stored, and the bound sub-page.
class KXGiftPageHost : public KXPropsPageHost {
public:
    /// The menu-9 rule: with both sub-pages listed ("211" daily welfare, "21" questionnaire), sub-page 1
    /// is the questionnaire and any other the daily welfare; with the questionnaire alone it shows at
    /// every sub-page; else the daily welfare.
    static bool showsQuestionnaire(bool hasDayWelfare, bool hasQuestionnaire, int64_t subViewIndex) {
        if (!hasQuestionnaire) return false;
        return !hasDayWelfare || subViewIndex == 1;
    }

    const PageClass& cellClassWithEvent(const std::string& eventID) const override;

protected:
    /// `table` names the daily welfare under 9; `questionnaire` is the other page of 9.
    KXGiftPageHost(const PageTable& table, PageClass questionnaire, kit::Canvas canvas, double rowHeight)
        : KXPropsPageHost(table, canvas, rowHeight), questionnaire_(std::move(questionnaire)) {}

    void viewDidLoad() override;

private:
    PageClass questionnaire_;
};

}  // namespace kx
