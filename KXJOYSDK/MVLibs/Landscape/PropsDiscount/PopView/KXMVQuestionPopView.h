#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQueuedPopView.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVQuestionGiftModel.h"

namespace kx {

/// The questionnaire's invitation, for the queue's "21-<theme>": its rewards, or the third theme's
/// look without any, and "前往" to the questionnaire. Either way it takes the first questionnaire
/// entry, and every one equal to it, out of the queue.
class KXMVQuestionPopView : public KXMVQueuedPopView {
public:
    /// Themes 1 and 2: the title of the theme and the rewards' row.
    void binData(const KXMVQuestionGiftModel& gift);
    /// Theme 3: its own title and text, no row.
    void binData3();
    void show();
    void dissmiss() override { closeQueued(firstQuestionnaire(), closeBlock_); }
    void toQuestionViewClick() { closeQueued(firstQuestionnaire(), popBlock_); }

    const std::shared_ptr<os::ui::ImageView>& titleBg() const { return titleBg_; }
    const std::shared_ptr<os::ui::ImageView>& contentBg() const { return contentBg_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::Button>& toQuestionView() const { return toQuestionView_; }

protected:
    void didCreate() override;

private:
    static Removal firstQuestionnaire();
    void placeContent(std::string_view image, const kit::Placed& place);

    std::shared_ptr<os::ui::ImageView> titleBg_, contentBg_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::Button> toQuestionView_;
};

}  // namespace kx
