#include "KXMVNimbSDK/MVLibs/Main/PopView/KXUserProtocolAlerView.h"
#include "tests/KXMVNimbSDK/PopView/DialogTest.h"

namespace kx::test {
namespace {

constexpr char kText[] =
    "感谢您信任并选择本游戏。\n"
    "我们非常重视您的个人信息和隐私保护。为了更好地保障您的个人权益，在使用我们的服务前，"
    "请务必审慎阅读充分理解《用户服务协议》和《用户隐私政策》的各条款。\n"
    "如您已详细阅读并接受全部条款，请点击“同意”开始使用我们的服务。";

class ConsentDialogTest : public DialogTest {
protected:
    std::shared_ptr<KXUserProtocolAlerView> show(std::string_view text = kText) {
        auto dialog = make<KXUserProtocolAlerView>();
        dialog->setStrContent(text);
        dialog->showAlertSureAction(record("agree"), record("disagree"), record("privacy"),
                                    record("agreement"));
        return dialog;
    }
};

TEST_F(ConsentDialogTest, ShowsItsWholeTextOverTheCover) {
    inBothOrientations([&] {
        const auto dialog = show();
        expectModal(*dialog, {320, 320}, {320, 320});
        EXPECT_THAT(driver::texts(dialog), ElementsAre("用户协议与隐私政策", kText, "不同意", "同意"));
        // The text does not scroll, so what does not fit could never be read.
        EXPECT_LE(dialog->textView()->contentSize().height, dialog->textView()->height());

        driver::tapText("同意");
        advance(500ms);
        expectGameIsFree();
    });
}

TEST_F(ConsentDialogTest, TheLinksAndDisagreeingLeaveItOpen) {
    const auto dialog = show();
    for (const auto* words : {"隐私政策》", "感谢", "服务协议》", "的各条款"})
        EXPECT_TRUE(driver::tapWords(dialog->textView(), words));
    EXPECT_TRUE(driver::tapText("不同意"));
    advance(1s);

    EXPECT_THAT(events, ElementsAre("privacy", "agreement", "disagree"));
    EXPECT_THAT(openedUrls, IsEmpty());
    expectModal(*dialog, {320, 320}, {320, 320});
}

TEST_F(ConsentDialogTest, AgreeingCountsOnceAfterTheFadeWhenTheDialogIsGone) {
    auto dialog = make<KXUserProtocolAlerView>();
    const auto agree = [&] {
        events.push_back(window->subviews().size() == 1 ? "agree" : "agree too early");
    };
    dialog->showAlertSureAction(agree, record("disagree"), {}, {});
    const auto agreeBtn = dialog->agreeBtn(), diagreeBtn = dialog->diagreeBtn();
    const std::weak_ptr released = std::exchange(dialog, nullptr);

    driver::tap(agreeBtn);
    driver::tap(agreeBtn);
    agreeBtn->sendActions();
    diagreeBtn->sendActions();
    advance(490ms);
    EXPECT_THAT(events, IsEmpty());

    advance(1s);
    EXPECT_THAT(events, ElementsAre("agree"));
    EXPECT_TRUE(released.expired());
}

TEST_F(ConsentDialogTest, OnlyTheFirstOccurrenceOfATitleIsALink) {
    const auto dialog = show("甲《用户隐私政策》乙《用户隐私政策》丙");
    std::vector<std::pair<size_t, std::string>> links;
    for (const auto& span : dialog->textView()->attributedText().spans())
        if (span.style.link) links.emplace_back(span.range.location, *span.style.link);
    EXPECT_THAT(links, ElementsAre(testing::Pair(std::strlen("甲"), "privacy://")));
}

TEST_F(ConsentDialogTest, WorksWithoutCallbacksAndStaysInTheGamesWindow) {
    const auto other = make<os::ui::Window>(os::Rect{0, 0, 10, 10});
    other->makeKeyAndVisible();
    const auto dialog = make<KXUserProtocolAlerView>();
    dialog->setStrContent(kText);
    dialog->showAlertSureAction({}, {}, {}, {});
    EXPECT_EQ(dialog->window(), window.get());

    driver::tapWords(dialog->textView(), "隐私政策》");
    driver::tapText("不同意");
    driver::tapText("同意");
    advance(500ms);
    expectGameIsFree();
}

}  // namespace
}  // namespace kx::test
