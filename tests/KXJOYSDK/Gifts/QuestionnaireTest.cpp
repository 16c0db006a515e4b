/*
 * Implements the questionnaire fixture's helpers and tests the page with them, from its first load
 * to the notice after the last stage. The helpers reach the page of either layout through withPage
 * and a generic lambda, act by taps and typing, and settle so that the next line sees the outcome.
 * The sandbox server answers and records the requests, which the tests compare with what shown()
 * reads from the views. Time moves by hand: a question's pause has to be waited out before the
 * next button works. The last tests call the page's static functions without a page.
 */
#include "tests/KXJOYSDK/Gifts/QuestionnaireTest.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDayWelfareCell.h"
#include "os/ui/Keyboard.h"
#include "os/ui/Screen.h"

namespace kx::test {

namespace driver = os::ui::driver;
using os::Json;

QuestionnaireShown QuestionnaireTest::shown() {
    return withPage([](auto& page) {
        QuestionnaireShown now;
        now.title = page.titleLabel()->text();
        now.counter = page.count_label()->text();
        now.countdown = page.countdown_label()->text();
        now.next = page.nextBtn()->currentTitle();
        now.nextEnabled = page.nextBtn()->isEnabled();
        now.lastEnabled = page.lastBtn()->isEnabled();
        now.panel = !page.shopBg()->isHidden();
        now.form = !page.informationScroll()->isHidden();
        // Empty while the label is hidden, even if it still holds text, so an empty notice means
        // that the player sees none.
        now.notice = page.nosetLabel()->isHidden() ? "" : page.nosetLabel()->attributedText().plainText();
        now.rewardTag = !page.question_gift_reward_preview()->isHidden();
        now.tiles = page.question_gift_view()->subviews().size();
        now.index = page.currentIndex();
        for (const auto& view : page.contentScroll()->subviews()) {
            const auto label = std::dynamic_pointer_cast<os::ui::Label>(view);
            if (!label) continue;
            const auto text = label->attributedText().plainText();
            // Options are told from the question by their tag: kOptionTag plus the option's index.
            // A label with a lower tag is taken as the question.
            if (label->tag() >= page.kOptionTag)
                now.options.push_back(text);
            else
                now.question = text;
        }
        return now;
    });
}

void QuestionnaireTest::tapOption(std::size_t i) {
    const auto label = withPage([i](auto& page) {
        return page.contentScroll()->template viewWithTag<os::ui::Label>(page.kOptionTag + static_cast<long>(i));
    });
    // An ASSERT in a helper returns from the helper only; the calling test records the failure and
    // goes on.
    ASSERT_TRUE(label) << "no option " << i;
    // Scrolled to, as the player would.
    const auto scroll = withPage([](auto& page) { return page.contentScroll(); });
    // In a view 200 high over 500 of content, an option ending at 290 lies below the edge. One
    // starting at 260 is scrolled to the top, offset 260; one starting at 400 stops at the
    // furthest offset, 300. Content shorter than the view gives 0, not a negative offset.
    if (label->frame().maxY() > scroll->contentOffset().y + scroll->height()) {
        const double most = std::max(0.0, scroll->contentSize().height - scroll->height());
        scroll->setContentOffset({0, std::min(label->y(), most)});
    }
    ASSERT_TRUE(driver::tap(label));
    settle();
}

// The tap's result is not asserted, so tests can also use this on a disabled button to check that
// nothing happens.
void QuestionnaireTest::tapNext() {
    withPage([](auto& page) { return driver::tap(page.nextBtn()); });
    settle();
}

void QuestionnaireTest::tapLast() {
    withPage([](auto& page) { return driver::tap(page.lastBtn()); });
    settle();
}

void QuestionnaireTest::typeAnswer(const std::string& text) {
    const auto input = withPage([](auto& page) { return page.answerView(); });
    ASSERT_TRUE(input) << "the shown question takes no text";
    // The keyboard types into the first responder, so the input has to take that role before any
    // text is inserted and gives it up afterwards.
    ASSERT_TRUE(input->becomeFirstResponder());
    os::ui::Keyboard::shared().insertText(text);
    input->resignFirstResponder();
    settle();
}

void QuestionnaireTest::typeField(std::size_t i, const std::string& text) {
    const auto field = withPage([i](auto& page) { return page.formField(i); });
    ASSERT_TRUE(field) << "no field " << i;
    ASSERT_TRUE(field->becomeFirstResponder());
    os::ui::Keyboard::shared().insertText(text);
    os::ui::Keyboard::shared().pressReturn();
    settle();
}

// Relies on the first stage of the fixture: a single choice, a multiple choice with at least
// twenty options, then free text. It stops with the submission ready but not sent, so that the
// caller can inject a fault or patch the server before the last tap.
void QuestionnaireTest::answerFirstStageUpToSubmit() {
    waitOutPause();
    tapOption(0);
    // The single choice moves on by itself.
    advance(std::chrono::milliseconds(100));
    waitOutPause();
    tapOption(0);
    tapOption(19);
    tapNext();
    waitOutPause();
    typeAnswer("多出活动");
}

// Marks stages 1 to count as answered for the sandbox's role, with an empty answer list as text. A
// count of 2 leaves the third stage to show, and 3 completes the questionnaire. It has to run
// before the load that should see it.
void QuestionnaireTest::answeredStages(int count) {
    auto stages = Json::object();
    for (int k = 1; k <= count; ++k) stages[std::to_string(k)] = "[]";
    server.patchFixture("props_questions", {{"answers", {{"500001", {{"1", stages}}}}}});
}

// Null when nothing was sent and also when the last body lacks the key, so a comparison with an
// empty array tells a submission without answers from none. The answers are JSON carried as text
// inside the JSON body, hence the second parse.
Json QuestionnaireTest::lastAnswers(const std::string& key) {
    const auto sent = server.requests(kSubmit);
    if (sent.empty()) return nullptr;
    const auto body = sent.back().json();
    return body.contains(key) ? os::parseJson(os::textOf(body, key)) : Json();
}

namespace {

using namespace testing;
using sandbox::Fault;
using sandbox::Response;

const auto layoutName = [](const auto& info) { return info.param ? "Landscape" : "Portrait"; };

// The parameter is true for landscape and false for portrait.
class Questionnaire : public QuestionnaireTest, public WithParamInterface<bool> {
public:
    void openPage() { open(GetParam(), "9"); }
};

// Loading

TEST_P(Questionnaire, TheFirstBindLoadsTheStageWithItsRewards) {
    openPage();
    ASSERT_TRUE(showsQuestionnaire());
    const auto lists = server.requests(kList);
    ASSERT_EQ(lists.size(), 1u) << "the center's binds as it opens share one load";
    EXPECT_EQ(lists[0].answer["code"], 200) << "the sandbox read the encrypted body";
    const auto gifts = server.requests(kGifts);
    ASSERT_EQ(gifts.size(), 1u);
    // The theme's id comes from the list's answer, so the rewards can be asked for only after that
    // has been read.
    EXPECT_EQ(gifts[0].json()["themeId"], "1");

    const auto now = shown();
    EXPECT_EQ(now.title, "问卷调查·一");
    EXPECT_TRUE(now.panel);
    EXPECT_FALSE(now.form);
    EXPECT_EQ(now.counter, "1/3");
    EXPECT_EQ(now.question, "1. 您玩了多久？");
    EXPECT_THAT(now.options, ElementsAre(StartsWith("A. 一周以内"), StartsWith("B. 一个月以上")));
    EXPECT_EQ(now.tiles, 1u);
    EXPECT_TRUE(now.rewardTag);
    EXPECT_EQ(now.next, "下一题");
    EXPECT_FALSE(now.lastEnabled);
    EXPECT_EQ(now.notice, "");
}

TEST_P(Questionnaire, ACompletedQuestionnaireShowsOnlyTheNotice) {
    answeredStages(3);
    openPage();
    const auto now = shown();
    EXPECT_FALSE(now.panel);
    EXPECT_EQ(now.notice, KXQuestionnAireCell::kDoneText);
    // No question shows, so no pause may be left counting down.
    EXPECT_THAT(KXMVCountdown::shareInstance().timerDictionary(), Not(Contains("QuestionAire")));
}

// The first theme's reward tile is on the page when the second theme arrives, which checks that
// the row is emptied, the tag hidden and the height given back, not merely that nothing was added.
TEST_P(Questionnaire, AThemeWithoutRewardsShowsNoRowAndNoTagEvenAfterOneWithThem) {
    openPage();
    EXPECT_EQ(shown().tiles, 1u);
    server.patchFixture("props_questions", {{"role_themes", {{"500001", "2"}}}});
    // A load comes after a submission; the new theme has no rewards.
    answerFirstStageUpToSubmit();
    tapNext();
    const auto now = shown();
    EXPECT_EQ(now.tiles, 0u);
    EXPECT_FALSE(now.rewardTag);
    withPage([](auto& page) { EXPECT_EQ(page.question_gift_view()->height(), 0); });
}

// The pause

TEST_P(Questionnaire, EachQuestionPausesOneAndAHalfSecondsInTenthSteps) {
    openPage();
    // The times count from the opening, while advance() takes the step from the last one: from 100
    // to 1300 the clock moves 1200 ms. At 1400 ms the button is still disabled; it comes free with
    // the empty label at 1500.
    const struct {
        int elapsedMs;
        const char* label;
        bool nextEnabled;
    } steps[] = {{0, "(1.5)", false}, {100, "(1.4)", false}, {1300, "(0.2)", false},
                 {1400, "(0.1)", false}, {1500, "", true}};
    int elapsed = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.elapsedMs);
        advance(std::chrono::milliseconds(step.elapsedMs - elapsed));
        elapsed = step.elapsedMs;
        EXPECT_EQ(shown().countdown, step.label);
        EXPECT_EQ(shown().nextEnabled, step.nextEnabled);
    }
}

// The 200 ms outlast the tenth of a second after which a choice moves on, so a move wrongly
// scheduled during the pause would show. Afterwards a tap on the option already marked must lead
// on and not clear it, or the player would be stuck with a marked answer.
TEST_P(Questionnaire, ASingleChoiceDuringThePauseOnlySelectsAndAfterItMovesOnATenthLater) {
    openPage();
    tapOption(1);
    advance(std::chrono::milliseconds(200));
    EXPECT_EQ(shown().index, 0) << "the pause still runs";
    EXPECT_THAT(shown().options, ElementsAre(_, StartsWith("B.")));
    withPage([](auto& page) { EXPECT_TRUE(page.mainModel().list[0].options[1].isSelected); });

    waitOutPause();
    EXPECT_EQ(shown().index, 0) << "a choice made during the pause waits for next";
    tapOption(1);
    EXPECT_EQ(shown().index, 0);
    advance(std::chrono::milliseconds(100));
    EXPECT_EQ(shown().index, 1);
    EXPECT_EQ(shown().countdown, "(1.5)") << "the next question pauses too";
    EXPECT_TRUE(shown().lastEnabled);
}

// Two moves scheduled by two taps would come due here. The second would meet the next question
// without an answer and show the message asked about below, so the index alone would not reveal
// it.
TEST_P(Questionnaire, ADoubleTapOnASingleChoiceMovesOnce) {
    openPage();
    waitOutPause();
    tapOption(0);
    tapOption(0);
    advance(std::chrono::milliseconds(100));
    advance(std::chrono::milliseconds(100));
    EXPECT_EQ(shown().index, 1);
    EXPECT_THAT(hudMessages(), Not(Contains("请先勾选答案")));
    EXPECT_THAT(server.requests(kSubmit), IsEmpty());
}

// After next and previous the index is 0 again, as it was when the move was scheduled. Comparing
// the index when the move comes due is therefore not enough to drop it; the move has to belong to
// this very showing of the question.
TEST_P(Questionnaire, ALateSingleChoiceMoveActsOnlyOnItsOwnQuestion) {
    openPage();
    waitOutPause();
    tapOption(0);
    // The player moved on by the button before the choice's own move came.
    tapNext();
    tapLast();
    advance(std::chrono::milliseconds(100));
    EXPECT_EQ(shown().index, 0) << "the question it belonged to is shown again, but anew";
}

// Checks

TEST_P(Questionnaire, NextIsBlockedWithoutAnAnswerAndPreviousStopsAtTheFirst) {
    openPage();
    waitOutPause();
    tapNext();
    EXPECT_EQ(shown().index, 0);
    EXPECT_EQ(hudMessages().back(), "请先勾选答案");

    tapLast();
    EXPECT_EQ(shown().index, 0) << "the button is disabled there";
    // Calls the button's action directly, past its disabled state, to reach the check inside the
    // action that keeps the index from going below 0.
    withPage([](auto& page) { page.btnClick(page.kLastTag); });
    EXPECT_EQ(shown().index, 0);
    EXPECT_THAT(logLines(), Contains(HasSubstr("已经是第一题啦！")));

    tapOption(0);
    advance(std::chrono::milliseconds(100));
    waitOutPause();
    // A multiple choice cleared again blocks as well.
    tapOption(3);
    // The second tap takes the mark away: a multiple choice toggles, unlike a single one.
    tapOption(3);
    tapNext();
    EXPECT_EQ(shown().index, 1);
    EXPECT_EQ(hudMessages().back(), "请先勾选答案");
    tapOption(3);
    tapNext();
    EXPECT_EQ(shown().index, 2);
    EXPECT_EQ(shown().next, "提交答案");
    waitOutPause();
    tapNext();
    EXPECT_EQ(hudMessages().back(), "请先填写问题答案");
    EXPECT_THAT(server.requests(kSubmit), IsEmpty());

    // Back and forth: the free text is asked for anew.
    typeAnswer("一些话");
    // The multiple choice keeps its mark on the way back, so next leads on at once, whereas the
    // text typed on the third question is gone.
    tapLast();
    EXPECT_EQ(shown().next, "下一题");
    tapNext();
    waitOutPause();
    withPage([](auto& page) { EXPECT_EQ(page.answerView()->text(), ""); });
    tapNext();
    EXPECT_EQ(hudMessages().back(), "请先填写问题答案");
}

TEST_P(Questionnaire, TheTwentiethOptionIsT) {
    openPage();
    waitOutPause();
    tapOption(0);
    advance(std::chrono::milliseconds(100));
    const auto options = shown().options;
    ASSERT_EQ(options.size(), 20u);
    EXPECT_THAT(options[18], StartsWith("S. 婚姻"));
    EXPECT_THAT(options[19], StartsWith("T. 家园"));
}

// Submitting

TEST_P(Questionnaire, TheLastQuestionSubmitsTheStageAndTheNextStageStartsAtItsFirst) {
    openPage();
    answerFirstStageUpToSubmit();
    tapNext();
    const auto sent = server.requests(kSubmit);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/api/v1/question/answer/select/1");
    // Compared as text, so the order of the keys and the absence of spaces count too. The stage's
    // number is the last part of the path and is not repeated in the body.
    EXPECT_EQ(os::textOf(sent[0].json(), "answers"),
              R"([{"questionId":"1","answer":["一周以内"]},{"questionId":"2","answer":["副本","家园"]},)"
              R"({"questionId":"3","answer":["多出活动"]}])");
    EXPECT_EQ(sent[0].json()["themeId"], "1");
    EXPECT_FALSE(sent[0].json().contains("steps"));
    EXPECT_EQ(sent[0].answer["code"], 200) << "the sandbox took the stage";
    EXPECT_THAT(hudMessages(), Contains("提交成功"));
    EXPECT_THAT(logLines(), Contains(HasSubstr("已经是最后一题啦！")));
    EXPECT_EQ(server.requests(kList).size(), 2u);

    const auto now = shown();
    EXPECT_EQ(now.title, "问卷调查·二");
    EXPECT_EQ(now.index, 0);
    EXPECT_EQ(now.counter, "1/2");
    EXPECT_FALSE(now.lastEnabled);
    EXPECT_EQ(now.next, "下一题");
    EXPECT_EQ(now.countdown, "(1.5)");
    // No answer and no id went to the log.
    for (const auto& line : logLines()) {
        EXPECT_THAT(line, Not(HasSubstr("多出活动")));
        EXPECT_THAT(line, Not(HasSubstr("questionId")));
    }
}

// The form shows all its questions together, without a pause or a previous button. Leaving the
// middle field empty makes the message name the phone number, so the check has to look at each
// field and not just the first or last. The answers are compared as parsed JSON, and thus whatever
// the order of their keys.
TEST_P(Questionnaire, TheFormChecksEachFieldAndTheThirdStageEndsAtTheNotice) {
    answeredStages(2);
    openPage();
    auto now = shown();
    EXPECT_EQ(now.title, "问卷调查·三");
    EXPECT_TRUE(now.form);
    EXPECT_TRUE(now.nextEnabled) << "the form has no pause";
    EXPECT_EQ(now.next, "提交答案");
    withPage([](auto& page) {
        EXPECT_TRUE(page.lastBtn()->isHidden());
        EXPECT_EQ(page.formField(0)->returnKeyType(), os::ui::TextInput::ReturnKey::Done);
    });

    typeField(0, "张三");
    typeField(2, "北京");
    tapNext();
    EXPECT_EQ(hudMessages().back(), "请先填写手机号");
    EXPECT_THAT(server.requests(kSubmit), IsEmpty());

    typeField(1, "13800000000");
    tapNext();
    EXPECT_EQ(lastAnswers("answers3"), Json::parse(R"([{"questionId":"6","answer":["张三"]},)"
                                                   R"({"questionId":"7","answer":["13800000000"]},)"
                                                   R"({"questionId":"8","answer":["北京"]}])"));
    now = shown();
    EXPECT_FALSE(now.panel);
    EXPECT_EQ(now.notice, KXQuestionnAireCell::kDoneText);
}

// Both actions run before anything settles, so the second goes out while the first awaits its
// answer. Either may be answered first, which is why the refusal is looked for among both. The
// accepted one still brings the next stage.
TEST_P(Questionnaire, ADoubleSubmitSendsTwoAndTheSandboxRefusesTheSecond) {
    openPage();
    answerFirstStageUpToSubmit();
    // The loading cover takes the second tap; the button's own action is what it would run.
    withPage([](auto& page) {
        page.btnClick(page.kNextTag);
        page.btnClick(page.kNextTag);
    });
    settle();
    const auto sent = server.requests(kSubmit);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT((std::vector{sent[0].answer["msg"], sent[1].answer["msg"]}), Contains("请勿重复提交"));
    EXPECT_THAT(hudMessages(), Contains("请勿重复提交"));
    EXPECT_EQ(shown().title, "问卷调查·二");
}

// The fault holds for one request. The second tap follows without any new typing, so it succeeds
// only if the refusal left the question and all the stage's answers in place.
TEST_P(Questionnaire, ASubmissionOfAnIncompleteStageIsRefusedAndKeepsTheStage) {
    openPage();
    answerFirstStageUpToSubmit();
    server.inject("/api/v1/question/answer/select/1", Fault::refusal("答案不完整"), 1);
    tapNext();
    EXPECT_THAT(hudMessages(), Contains("答案不完整"));
    const auto now = shown();
    EXPECT_EQ(now.title, "问卷调查·一");
    EXPECT_EQ(now.index, 2);
    // The stage can be sent again as it stands.
    tapNext();
    EXPECT_EQ(shown().title, "问卷调查·二");
}

TEST_P(Questionnaire, RebindingDuringAStageKeepsTheQuestionAndTheAnswers) {
    openPage();
    waitOutPause();
    tapOption(0);
    advance(std::chrono::milliseconds(100));
    tapOption(2);
    reload();
    EXPECT_EQ(server.requests(kList).size(), 1u);
    EXPECT_EQ(shown().index, 1);
    withPage([](auto& page) { EXPECT_TRUE(page.mainModel().list[1].options[2].isSelected); });
}

// One load at a time

TEST_P(Questionnaire, ABindDuringALoadStartsNone) {
    // A completed questionnaire loads at every bind.
    answeredStages(3);
    openPage();
    // Injected after the page opened, so the stall meets the second load. The two binds made
    // during it must not add a third; the reload after the release then does, which shows that the
    // loading mark was taken away.
    server.inject(kList, Fault::stall(), 1);
    center().refreshData();
    awaitRequest(kList, 2);
    // As the host binds its page again while the center opens.
    withPage([](auto& page) {
        EXPECT_TRUE(page.isLoading());
        static_cast<KXPropsPageCell&>(page).binDataWithEvent("9", KXPropsPageCell::MDict{}, 1);
        static_cast<KXPropsPageCell&>(page).binDataWithEvent("9", KXPropsPageCell::MDict{}, 1);
    });
    EXPECT_EQ(server.requests(kList).size(), 2u);
    server.release();
    settle();
    EXPECT_FALSE(withPage([](auto& page) { return page.isLoading(); }));
    reload();
    EXPECT_EQ(server.requests(kList).size(), 3u);
}

// A refused load leaves no stage behind, so a later bind has nothing in progress to keep and must
// ask again.
TEST_P(Questionnaire, ABindAfterARefusedLoadLoadsAgain) {
    server.inject(kList, Fault::refusal("请稍后再试"), 1);
    openPage();
    EXPECT_FALSE(shown().panel);
    EXPECT_THAT(hudMessages(), Contains("请稍后再试"));
    reload();
    EXPECT_EQ(server.requests(kList).size(), 2u);
    EXPECT_TRUE(shown().panel);
}

// What the server may send

/// A questionnaire answer of the server's making, in place of the sandbox's.
Json stage(Json list, std::string steps = "1") {
    // Themes and texts are fixed; only the list and the steps vary, and the steps decide both the
    // submission's path and the key of the answers.
    return {{"themeId", "1"}, {"steps", std::move(steps)}, {"status", "0"}, {"contents", "说明"}, {"list", std::move(list)}};
}

// With no question there is no answer to demand, and the first tap on next already submits. What
// goes out is an empty array and not a missing key, which lastAnswers would return as null.
TEST_P(Questionnaire, AnEmptyStageReadsNoneOfNoneAndSubmitsAnEmptyList) {
    server.route(kList, Response::success(stage(Json::array())));
    openPage();
    EXPECT_EQ(shown().counter, "0/0");
    waitOutPause();
    tapNext();
    EXPECT_EQ(lastAnswers("answers"), Json::array());
}

// The contents still become two options that can be tapped, but for a type the page does not
// handle the tap marks none. Demanding an answer would then block the player for good, so next
// lets the question pass.
TEST_P(Questionnaire, AnUnknownTypeNeverBlocksAndIsSentEmpty) {
    server.route(kList, Response::success(stage(
                            {{{"id", "9"}, {"title", "新题型"}, {"types", "7"}, {"contents", R"(["甲","乙"])"}}})));
    openPage();
    waitOutPause();
    tapOption(0);
    withPage([](auto& page) { EXPECT_FALSE(page.mainModel().list[0].options[0].isSelected); });
    tapNext();
    EXPECT_EQ(lastAnswers("answers"), Json::parse(R"([{"questionId":"9","answer":[]}])"));
}

// The steps become part of the submission's path, where a slash or a question mark would change
// what is asked for. The full-width digit is several bytes in UTF-8 and does not count as plain
// either. The center is closed after each case so that the next one opens with its own route.
TEST_P(Questionnaire, StepsThatAreNotPlainDigitsAreNeverSubmitted) {
    for (const char* steps : {"1/../x", " 1", "1?a=b", "２"}) {
        SCOPED_TRACE(steps);
        server.route(kList, Response::success(stage(Json::array(), steps)));
        openPage();
        waitOutPause();
        tapNext();
        EXPECT_THAT(server.requests(kSubmit), IsEmpty());
        EXPECT_TRUE(shown().panel) << "the stage stays";
        center().dissmiss();
        settle();
    }
}

struct Broken {
    std::string name, path;
    // A function and not a ready fault, so that each test makes its own.
    std::function<Fault()> fault;
    friend void PrintTo(const Broken& broken, std::ostream* out) { *out << broken.name; }
};

class QuestionnaireFaults : public QuestionnaireTest, public WithParamInterface<std::tuple<bool, Broken>> {};

// The names do more than label the tests: the test below reads time-outs, refusals and the two
// special cases of wrong types out of them. Renaming an entry can change which steps and checks
// run for it. The path decides whether the test submits or only loads.
const Broken kBroken[] = {
    {"ListTimesOut", QuestionnaireTest::kList, Fault::stall},
    {"ListNotJson", QuestionnaireTest::kList, Fault::notJson},
    {"ListRefused", QuestionnaireTest::kList, [] { return Fault::refusal("服务器繁忙"); }},
    {"ListWrongTypes", QuestionnaireTest::kList,
     [] { return Fault::answer(Response::success({{"list", "不是列表"}, {"steps", Json::array()}, {"status", 1.5}})); }},
    {"GiftsTimeOut", QuestionnaireTest::kGifts, Fault::stall},
    {"GiftsNotJson", QuestionnaireTest::kGifts, Fault::notJson},
    {"GiftsRefused", QuestionnaireTest::kGifts, [] { return Fault::refusal("没有奖励"); }},
    {"GiftsWrongTypes", QuestionnaireTest::kGifts, [] { return Fault::answer(Response::success({{"items", 3}})); }},
    {"SubmitTimesOut", "/api/v1/question/answer/select/1", Fault::stall},
    {"SubmitNotJson", "/api/v1/question/answer/select/1", Fault::notJson},
    {"SubmitRefused", "/api/v1/question/answer/select/1", [] { return Fault::refusal("提交失败"); }},
    {"SubmitWrongTypes", "/api/v1/question/answer/select/1", [] { return Fault::answer(Response::success("文本")); }},
};

TEST_P(QuestionnaireFaults, KeepThePageAsItIs) {
    const auto& [inLandscape, broken] = GetParam();
    const bool submitting = broken.path.starts_with("/api/v1/question/answer");
    // A completed questionnaire loads at every bind: the broken load is the second.
    if (!submitting) answeredStages(3);
    open(inLandscape, "9");
    const auto before = shown();
    const auto sent = server.requests(broken.path).size();
    server.inject(broken.path, broken.fault(), 1);
    if (submitting) {
        answerFirstStageUpToSubmit();
        // Tapped without settling, unlike tapNext(), because a stalled request first has to arrive
        // and then have the clock moved for it.
        withPage([](auto& page) { driver::tap(page.nextBtn()); });
    } else {
        center().refreshData();
    }
    // The count was taken before the fault was injected, so one more request is the broken one.
    awaitRequest(broken.path, sent + 1);
    if (broken.name.find("TimeOut") != std::string::npos || broken.name.find("TimesOut") != std::string::npos) {
        // Time-outs run on the clock; other answers must not be timed out meanwhile.
        clock.advance(120s);
        server.release();
    }
    settle();

    const auto now = shown();
    if (broken.name == "SubmitWrongTypes") {
        // Accepted is accepted: the page loads again, and shows the stage that the server still has.
        EXPECT_THAT(hudMessages(), Contains("提交成功"));
        EXPECT_EQ(now.index, 0);
    } else if (submitting) {
        EXPECT_EQ(now.title, "问卷调查·一");
        EXPECT_EQ(now.index, 2) << "the stage and its answers stay for another try";
        EXPECT_THAT(hudMessages(), Not(Contains("提交成功")));
        withPage([](auto& page) { EXPECT_EQ(page.answerView()->text(), "多出活动"); });
    } else if (broken.name == "GiftsWrongTypes") {
        // Rewards of no list are none.
        EXPECT_EQ(now.tiles, 0u);
        EXPECT_FALSE(now.rewardTag);
    } else {
        // Held against the page as it was before the fault, so the check covers both a failed list
        // and failed rewards.
        EXPECT_EQ(now.notice, before.notice) << "nothing reached the page";
        EXPECT_EQ(now.panel, before.panel);
    }
    if (broken.name.ends_with("Refused")) {
        EXPECT_THAT(hudMessages(), Contains(AnyOf("服务器繁忙", "没有奖励", "提交失败")));
    }
    // The next bind loads again, whatever became of the last load.
    const auto lists = server.requests(kList).size();
    reload();
    // After a submission, whether failed or accepted, a stage is in progress again, and a bind
    // keeps it without loading. The other cases end without one, so the bind must load once more;
    // a loading mark left over from the fault would prevent that.
    EXPECT_EQ(server.requests(kList).size(), lists + (submitting ? 0 : 1)) << "a stage in progress stays";
}

INSTANTIATE_TEST_SUITE_P(Faults, QuestionnaireFaults, Combine(Bool(), ValuesIn(kBroken)), [](const auto& info) {
    return std::string(std::get<0>(info.param) ? "Landscape" : "Portrait") + std::get<1>(info.param).name;
});

// The keyboard

TEST_P(Questionnaire, TheKeyboardLiftsThePageSoTheInputSitsAboveItAndLetsItDownAfter) {
    answeredStages(2);
    openPage();
    auto& keyboard = os::ui::Keyboard::shared();
    const auto field = withPage([](auto& page) { return page.formField(2); });
    const auto pageY = [&] { return withPage([](auto& page) { return page.y(); }); };
    // In window coordinates, so the value includes the page's own lift and can be compared with
    // the top of the keyboard.
    const auto fieldBottom = [&] { return field->window()->convertFrom(field->bounds(), field.get()).maxY(); };
    const double before = pageY(), bottom = fieldBottom();
    const double screen = os::ui::Screen::main().size().height;
    // The page moves only when the keyboard covers the field, and then far enough to leave 10
    // between them. Covered by 20, the field goes up 20 + 10 = 30. With the keyboard 4 below the
    // field the gap is under 10, but nothing is covered and nothing moves.
    const struct {
        const char* name;
        double keyboardTop;  ///< against the field's bottom
        double lift;
    } cases[] = {{"covering the field", bottom - 20, 30}, {"just below it", bottom + 4, 0}, {"well below it", bottom + 40, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        keyboard.setHeight(screen - each.keyboardTop);
        ASSERT_TRUE(field->becomeFirstResponder());
        advance(1s);
        EXPECT_NEAR(pageY(), before - each.lift, 0.01);
        if (each.lift > 0) {
            EXPECT_NEAR(fieldBottom(), each.keyboardTop - 10, 0.01);
        }
        field->resignFirstResponder();
        advance(1s);
        EXPECT_EQ(pageY(), before) << "and back";
    }
    // The keyboard is shared by all tests of the process, so its height is put back for the next
    // one.
    keyboard.setHeight(0);
}

TEST_P(Questionnaire, TheFreeTextTakesTheKeyboardWithItsDoneBar) {
    openPage();
    waitOutPause();
    tapOption(0);
    advance(std::chrono::milliseconds(100));
    waitOutPause();
    tapOption(0);
    tapNext();
    const auto input = withPage([](auto& page) { return page.answerView(); });
    ASSERT_TRUE(input);
    EXPECT_EQ(input->returnKeyType(), os::ui::TextInput::ReturnKey::Next);
    EXPECT_EQ(input->placeholder(), "请输入答案");
    ASSERT_TRUE(input->becomeFirstResponder());
    settle();
    ASSERT_TRUE(driver::tapText("完成"));
    settle();
    EXPECT_FALSE(input->isFirstResponder());
}

TEST_P(Questionnaire, TheRulesShowTheModelsRules) {
    openPage();
    ASSERT_TRUE(driver::tapText("规 则"));
    settle();
    const auto rules = driver::find<KXMVVoucherRuleView>();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->content()->text(), "答完三步可领奖励");
}

INSTANTIATE_TEST_SUITE_P(Layouts, Questionnaire, Bool(), layoutName);

// The portrait switch

class QuestionnaireSwitch : public QuestionnaireTest {};

TEST_F(QuestionnaireSwitch, FollowsTheExtraListAndLeadsToTheDailyWelfareAndBack) {
    // The switch shows only in the case that lists 211; another second page, such as 7, does not
    // bring it up.
    const struct {
        std::vector<std::string> ids;
        bool shown;
    } cases[] = {{{"211", "21"}, true}, {{"21"}, false}, {{"21", "7"}, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.ids));
        listSubPages(each.ids);
        open(false, "9", 1);
        const auto page = this->page<KXPorQuestionnAireCell>();
        ASSERT_TRUE(page);
        EXPECT_EQ(!page->switchBtn0()->isHidden(), each.shown);
        EXPECT_EQ(!page->switchBg()->isHidden(), each.shown);
        center().dissmiss();
        settle();
    }

    listSubPages({"211", "21"});
    // The openings in the loop loaded the list too. Cleared here, the count at the end covers this
    // last opening alone.
    server.clearRequests();
    open(false, "9", 1);
    waitOutPause();
    tapOption(0);
    advance(std::chrono::milliseconds(100));
    ASSERT_EQ(shown().index, 1);
    ASSERT_TRUE(driver::tapText("问卷调查"));
    settle();
    EXPECT_TRUE(this->page<KXPorQuestionnAireCell>()) << "its own tab does nothing";
    ASSERT_TRUE(driver::tapText("Zeku商城"));
    settle();
    EXPECT_TRUE(this->page<KXPorDayWelfareCell>());
    EXPECT_EQ(center().lastindex(), 0);
    ASSERT_TRUE(driver::tapText("问卷调查"));
    settle();
    ASSERT_TRUE(this->page<KXPorQuestionnAireCell>());
    // Going to the daily welfare and back keeps the question reached and makes no second load, so
    // the stage must outlive the time its page is away.
    EXPECT_EQ(shown().index, 1) << "the stage in progress is where it was";
    EXPECT_EQ(server.requests(kList).size(), 1u);
}

// The page belongs to menu 9, so a bind for menu 2 must neither load nor touch what shows.
TEST_F(QuestionnaireSwitch, ABindOfAnotherMenuChangesNothing) {
    open(false, "9");
    const auto page = this->page<KXPorQuestionnAireCell>();
    ASSERT_TRUE(page);
    const auto before = shown();
    static_cast<KXPropsPageCell&>(*page).binDataWithEvent("2", KXPropsPageCell::MDict{}, 0);
    settle();
    EXPECT_EQ(server.requests(kList).size(), 1u);
    EXPECT_EQ(shown().title, before.title);
}

// The answers' text

TEST(QuestionnaireAnswers, LettersRunToZThenNumbers) {
    using Page = KXQuestionnAireCell;
    const std::pair<std::size_t, std::string> cases[] = {{1, "A"}, {19, "S"}, {20, "T"}, {26, "Z"}, {27, "27"}, {40, "40"}};
    for (const auto& [number, letter] : cases) EXPECT_EQ(Page::optionLetter(number), letter) << number;
}

TEST(QuestionnaireAnswers, TextThatCannotBeEncodedGivesNothingAndNeverThrows) {
    KXMVQuestionAireModel model;
    model.steps = "1";
    model.list.push_back({.ID = "1", .title = "t", .types = "4"});
    // These two bytes cannot occur in UTF-8, and a JSON library that meets them may throw while
    // writing. The function has to turn that into no value, so that the caller sends nothing. The
    // same model with readable text gives the full answer again.
    model.list[0].answer = "\xff\xfe";
    EXPECT_EQ(KXQuestionnAireCell::answerText(model, {}), std::nullopt);
    model.list[0].answer = "好";
    EXPECT_EQ(KXQuestionnAireCell::answerText(model, {}), std::string(R"([{"questionId":"1","answer":["好"]}])"));
}

TEST(QuestionnaireAnswers, EachStageHasItsKey) {
    // Only the three known stages have a key. Other steps give no value, which is different from
    // an empty key that could still be sent.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"1", "answers"}, {"2", "answers2"}, {"3", "answers3"}, {"4", std::nullopt}, {"", std::nullopt}};
    for (const auto& [steps, key] : cases) EXPECT_EQ(KXQuestionnAireCell::answerKey(steps), key) << steps;
}

}  // namespace
}  // namespace kx::test
