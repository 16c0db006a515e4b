#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXInFlight.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVQuestionAireModel.h"
#include "os/foundation/NotificationCenter.h"
#include "os/ui/ImageView.h"
#include "os/ui/ScrollView.h"
#include "os/ui/TextField.h"
#include "os/ui/TextView.h"

namespace kx {

/// The places that both questionnaire pages take from their own tables.
enum class KXQuestionnairePart { ruleBtn, rewardTag, nextBtn };

/// The lengths, in design units, in which the twins' question areas, reward rows and forms differ.
struct KXQuestionnaireMetrics {
    double rowY;              ///< of the reward row in the panel
    double firstTileX;        ///< of the first reward tile; the row scrolls that much past the last
    double frameGap;          ///< between the reward row and the question frame
    double frameTopNoGifts;   ///< of the question frame when there are no rewards
    double counterRise;       ///< of the counter above the question frame's bottom
    double scrollTop;         ///< of the question scroll in the frame
    double formTopNoGifts;    ///< of the form when there are no rewards
    double formLabelX;        ///< of a form row's label
    double formLabelShort;    ///< of the label short of the row's centre
    double formFieldBefore;   ///< of the field before the row's centre
    double formFieldWidth;
};

/// What both questionnaire pages (menu 9, sub-page 1 when the daily welfare shares it) share. The
/// server tells the player's stage: questions one at a time (single choice, multiple choice, free
/// text) for stages 1 and 2, a form of text fields for stage 3, or that the questionnaire is done.
/// The page loads the stage and its rewards when none is in progress, holds every question for a
/// 1.5-second pause ("QuestionAire"), checks the answers, submits the stage and loads again. It
/// sends no events to its container. The twins give the places, the header's texts and frames.
template <class Base>
class KXQuestionnairePage : public Base {
public:
    using MDict = KXPropsPageCell::MDict;
    static constexpr char kCountdownKey[] = "QuestionAire";
    static constexpr double kPause = 1.5;
    static constexpr double kPauseStep = 0.1;
    static constexpr char kDoneText[] = "您已完成本轮问卷调查活动！";
    static constexpr char kTipText[] = "感谢您提供宝贵意见，帮助我们更好的提升游戏品质！";
    static constexpr long kRuleTag = 501, kLastTag = 502, kNextTag = 503, kOptionTag = 600, kFieldTag = 800;

    ~KXQuestionnairePage() override;

    void binDataWithEvent(const std::string& event, const MDict& data) override;

    /// The rule, previous and next buttons' action, by tag.
    void btnClick(long tag);
    /// A tap on the option label of that index of the shown question.
    void option_tap(std::size_t option);
    /// Loads the player's stage and its rewards; one load at a time.
    void requestData();
    void submitAnswer();

    /// The option letter of option `number` (from 1): A to Z, then the number itself.
    static std::string optionLetter(std::size_t number);
    /// The compact JSON of the stage's answers; nothing when it cannot be encoded. `fields` are the
    /// form's texts by question (form mode), else empty.
    static std::optional<std::string> answerText(const KXMVQuestionAireModel& model,
                                                 const std::vector<std::string>& fields);
    /// "answers", "answers2" or "answers3" for stages 1 to 3; nothing for another stage.
    static std::optional<std::string> answerKey(const std::string& steps);

    const KXMVQuestionAireModel& mainModel() const { return mainModel_; }
    int64_t currentIndex() const { return currentIndex_; }
    bool isLoading() const { return loading_.busy(); }
    bool isPaused() const { return pausing_; }
    bool isFormMode() const;

    const std::shared_ptr<os::ui::Button>& ruleBtn() const { return ruleBtn_; }
    const std::shared_ptr<os::ui::Button>& lastBtn() const { return lastBtn_; }
    const std::shared_ptr<os::ui::Button>& nextBtn() const { return nextBtn_; }
    const std::shared_ptr<os::ui::ImageView>& shopBg() const { return shopBg_; }
    const std::shared_ptr<os::ui::ScrollView>& question_gift_view() const { return giftView_; }
    const std::shared_ptr<os::ui::ImageView>& question_gift_reward_preview() const { return rewardTag_; }
    const std::shared_ptr<os::ui::ImageView>& content_bg() const { return contentBg_; }
    const std::shared_ptr<os::ui::Label>& count_label() const { return countLabel_; }
    const std::shared_ptr<os::ui::Label>& countdown_label() const { return countdownLabel_; }
    const std::shared_ptr<os::ui::ScrollView>& contentScroll() const { return contentScroll_; }
    const std::shared_ptr<os::ui::ScrollView>& informationScroll() const { return informationScroll_; }
    /// The free-text answer of the shown question, when it is one.
    const std::shared_ptr<os::ui::TextView>& answerView() const { return answerView_; }
    /// The form's field of question i, when the form shows.
    std::shared_ptr<os::ui::TextField> formField(std::size_t i) const;

protected:
    using Base::Base;

    void didCreate() override;
    void touchesBegan(const os::ui::Touch& touch) override;

    virtual const kit::Layout<KXQuestionnairePart>& questionLayout() const = 0;
    virtual const KXQuestionnaireMetrics& metrics() const = 0;
    /// Where the reward tag overhangs the panel, in points.
    virtual os::Rect rewardTagFrame(double panelWidth) const = 0;
    /// The tip, the title, the description and the panel, from the model (the twins' header).
    virtual void placeHeader(const std::string& title, const os::ui::AttributedText& contents) = 0;
    /// Whether a bind of that menu number concerns the page; it may set the twin's own views first.
    virtual bool willBind(const std::string& event) = 0;

    /// The height of a label's text at its width, as the page measures its labels.
    double measuredHeight(const std::string& text, const os::ui::Font& font, double width) const;
    os::ui::AttributedText spacedText(const std::string& text, double lineSpacing) const;

private:
    void showModel(const KXMVQuestionAireModel& model);
    void showGifts();
    void layoutQuestionArea();
    void questionaire_view1();
    void questionaire_view2();
    void moveNext();
    void startCountdown();
    void cancelCountdown();
    void keyboardWillShow();
    void keyboardWillHide();
    void beginEditing(os::ui::TextInput& input);
    /// The buttons' title style, the same in every state.
    void btn(os::ui::Button& button, const std::string& title) const;
    std::shared_ptr<os::ui::Button> clickBtntitle(const std::string& title, long tag);
    std::shared_ptr<os::ui::Label> load_question_label_title(const std::string& text, double width, double y,
                                                             const std::string* markImage);
    std::shared_ptr<os::ui::View> textViewAddInputAccessoryView();
    double screenScale() const { return this->scale(); }

    KXMVQuestionAireModel mainModel_;
    int64_t currentIndex_ = 0;
    /// Counts the models shown, so that a late single-choice move knows its question is gone.
    uint64_t shownModels_ = 0;
    bool pausing_ = false;
    KXInFlight loading_;
    std::weak_ptr<os::ui::TextInput> firstResponderTextF_;
    std::vector<os::foundation::NotificationCenter::Token> keyboardObservers_;

    std::shared_ptr<os::ui::Button> ruleBtn_, lastBtn_, nextBtn_;
    std::shared_ptr<os::ui::ImageView> shopBg_, rewardTag_, contentBg_;
    std::shared_ptr<os::ui::ScrollView> giftView_, contentScroll_, informationScroll_;
    std::shared_ptr<os::ui::Label> countLabel_, countdownLabel_;
    std::shared_ptr<os::ui::TextView> answerView_;
    std::vector<std::shared_ptr<os::ui::TextField>> fields_;
};

}  // namespace kx
