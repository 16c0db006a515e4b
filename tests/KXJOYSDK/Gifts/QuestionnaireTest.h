#pragma once

#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXQuestionnAireCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorQuestionnAireCell.h"
#include "tests/KXJOYSDK/Gifts/GiftPageTest.h"

namespace kx::test {

/// What a test reads of either layout's questionnaire page.
struct QuestionnaireShown {
    std::string title, counter, question, countdown, next, notice;
    std::vector<std::string> options;  ///< the option labels' texts, letters included
    bool panel = false, form = false, nextEnabled = false, lastEnabled = false, rewardTag = false;
    std::size_t tiles = 0;
    int64_t index = 0;
};

/// A gift center opened on the questionnaire (menu 9 with only the questionnaire listed, unless the
/// test lists more), and how a player answers it.
class QuestionnaireTest : public GiftPageTest {
public:
    static constexpr char kList[] = "/api/v1/question/list";
    static constexpr char kGifts[] = "/api/v1/question/questionGift/list";
    static constexpr char kSubmit[] = "/api/v1/question/answer/select/*";

    QuestionnaireTest() { listSubPages({"21"}); }

    sandbox::Sandbox& sandbox() { return server; }

    /// Calls `read` with the page of whichever layout is shown.
    template <class Read>
    auto withPage(Read read) {
        if (const auto landscapePage = page<KXQuestionnAireCell>()) return read(*landscapePage);
        const auto portraitPage = page<KXPorQuestionnAireCell>();
        if (!portraitPage) throw std::runtime_error("the questionnaire page is not shown");
        return read(*portraitPage);
    }
    bool showsQuestionnaire() const { return page<KXQuestionnAireCell>() || page<KXPorQuestionnAireCell>(); }

    QuestionnaireShown shown();
    /// Taps the label of option i of the shown question.
    void tapOption(std::size_t i);
    void tapNext();
    void tapLast();
    /// Types into the free-text answer of the shown question.
    void typeAnswer(const std::string& text);
    /// Types into the form's field i.
    void typeField(std::size_t i, const std::string& text);
    /// Lets the pause of the shown question run out.
    void waitOutPause() { advance(std::chrono::milliseconds(1600)); }
    /// Answers the first stage of the sandbox's theme: the first choice, the first and last of the
    /// twenty, and a text; leaves it on its last question, the submission not yet sent.
    void answerFirstStageUpToSubmit();
    /// Marks that many stages of the sandbox's first theme as answered by the role.
    void answeredStages(int count);
    /// The submission's answer text under `key`, of the last submission.
    os::Json lastAnswers(const std::string& key);
};

}  // namespace kx::test
