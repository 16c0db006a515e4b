/*
 * Compares the questionnaire page in its various states with reference pictures. An entry of
 * kScreens pairs a picture's name with a function that prepares the sandbox, opens the page at the
 * given size and taps or types until the state shows. The suite combines the entries with the
 * sizes of kPictureScreens.
 */
#include "tests/KXJOYSDK/Gifts/QuestionnaireTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

/// How a picture's page is opened on a screen of that size and brought to what it shows.
struct QuestionnaireScreen {
    std::string name;
    std::function<void(QuestionnaireTest&, os::Size)> show;

    friend void PrintTo(const QuestionnaireScreen& screen, std::ostream* out) { *out << screen.name; }
};

// Has the signature of QuestionnaireScreen::show, so the table can also use it directly as an
// entry's function.
void openOn(QuestionnaireTest& test, os::Size size) {
    test.openOn(size, "9");
}

/// On the first stage's question `index` (from 0), its pause over.
void onQuestion(QuestionnaireTest& test, int index) {
    // The steps add up: index 2 passes through question 1 first, and each question shown has its
    // own pause to wait out. The single choice moves on by itself a tenth of a second after the
    // tap; the multiple choice needs the next button.
    test.waitOutPause();
    if (index >= 1) {
        test.tapOption(0);
        test.advance(std::chrono::milliseconds(100));
        test.waitOutPause();
    }
    if (index >= 2) {
        test.tapOption(0);
        test.tapNext();
        test.waitOutPause();
    }
}

const QuestionnaireScreen kScreens[] = {
    {"questionnaire-unloaded",
     [](QuestionnaireTest& test, os::Size size) {
         // An answer whose data the client cannot read reaches no page and shows no message.
         test.sandbox().route(QuestionnaireTest::kList, sandbox::Response::success("维护中"));
         openOn(test, size);
     }},
    {"questionnaire-pause", openOn},
    {"questionnaire-single",
     [](QuestionnaireTest& test, os::Size size) {
         openOn(test, size);
         // Tapped while the pause still runs, the choice is only marked. After the pause it would
         // lead on to the next question.
         test.tapOption(1);
         test.waitOutPause();
     }},
    {"questionnaire-multiple",
     [](QuestionnaireTest& test, os::Size size) {
         openOn(test, size);
         onQuestion(test, 1);
         test.tapOption(0);
         test.tapOption(2);
     }},
    {"questionnaire-text",
     [](QuestionnaireTest& test, os::Size size) {
         openOn(test, size);
         onQuestion(test, 2);
         test.typeAnswer("希望多出一些活动");
     }},
    {"questionnaire-form",
     [](QuestionnaireTest& test, os::Size size) {
         // Set before opening, because the page loads its stage as it opens.
         test.answeredStages(2);
         openOn(test, size);
         test.typeField(0, "张三");
     }},
    {"questionnaire-no-gifts",
     [](QuestionnaireTest& test, os::Size size) {
         test.sandbox().patchFixture("props_questions", {{"role_themes", {{"500001", "2"}}}});
         openOn(test, size);
         test.waitOutPause();
     }},
    {"questionnaire-done",
     [](QuestionnaireTest& test, os::Size size) {
         test.answeredStages(3);
         openOn(test, size);
     }},
    {"questionnaire-switch",
     [](QuestionnaireTest& test, os::Size size) {
         QuestionnaireTest::listSubPages({"211", "21"});
         test.openOn(size, "9", 1);
         test.waitOutPause();
     }},
};

class QuestionnairePictures : public QuestionnaireTest,
                              public testing::WithParamInterface<std::tuple<QuestionnaireScreen, os::Size>> {};

TEST_P(QuestionnairePictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    screen.show(*this, size);
    // Stops before another page's picture is compared with this one's reference.
    ASSERT_TRUE(showsQuestionnaire());
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, QuestionnairePictures,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test
