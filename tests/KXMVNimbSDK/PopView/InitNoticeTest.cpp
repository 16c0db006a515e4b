#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVInitNoticeView.h"
#include "os/web/PageDriver.h"
#include "tests/KXMVNimbSDK/PopView/DialogTest.h"

namespace kx::test {
namespace {

using os::web::PageDriver;

constexpr char kPage[] = "/pages/notice.html";
constexpr char kLink[] = "https://game.example/event?id=7";

std::string message(const std::string& link, const std::string& action = "openurl") {
    return os::jsonText({{"action", action}, {"data", os::jsonText({{"link", link}})}});
}

std::string linkText(const std::string& content, const std::string& words) {
    return os::jsonText({{"content", content}, {"url_content", words}, {"url", kLink}});
}

class InitNoticeTest : public DialogTest {
protected:
    std::shared_ptr<KXMVInitNoticeView> show(const os::Json& type, const std::string& url = "") {
        const os::Json notice{{"notice_title", "游戏公告"},
                              {"notice_type", type},
                              {"notice_content", "今晚22点停服维护。"},
                              {"notice_url", url}};
        auto dialog = make<KXMVInitNoticeView>();
        dialog->binData({{"data", {{"notice_data", notice}}}});
        dialog->show();
        dialog->setCloseBlock(record("closed"));
        settle();
        return dialog;
    }

    PageDriver showPage(const std::string& url) { return PageDriver(show("2", url)->wkWebView()); }
};

TEST_F(InitNoticeTest, ShowsTheOneBodyThatItsTypeNames) {
    const struct {
        std::string name;
        os::Json type;
        std::string url, body;
    } cases[] = {
        {"text", 1, server.url(kPage), "今晚22点停服维护。"},
        {"web", "2", server.url(kPage), "新版本现已上线"},
        {"link", "3", linkText("新活动已开启，", "点此查看"), "新活动已开启，点此查看"},
    };
    inBothOrientations([&] {
        for (const auto& [name, type, url, body] : cases) {
            SCOPED_TRACE(name);
            const auto dialog = show(type, url);
            expectModal(*dialog, {400, 320}, {360, 360});
            EXPECT_THAT(driver::texts(dialog), ElementsAre("游戏公告", testing::HasSubstr(body)));

            auto bodies = dialog->subviews();
            std::erase_if(bodies, [](const auto& view) { return view->isHidden(); });
            ASSERT_EQ(bodies.size(), 4u) << "background, button, title and one body";
            EXPECT_EQ(bodies.back(), name == "web"    ? os::ui::ViewPtr(dialog->wkWebView())
                                     : name == "link" ? os::ui::ViewPtr(dialog->keyTextView())
                                                      : os::ui::ViewPtr(dialog->textView()));

            EXPECT_TRUE(driver::tap(dialog->closeBtn()));
            expectGameIsFree();
        }
    });
    EXPECT_EQ(server.requests(kPage).size(), 2u) << "only the web form loads the page";
}

TEST_F(InitNoticeTest, AnUnusableNoticeStillShowsItsTitleAndCloses) {
    const std::pair<std::string, std::string> cases[] = {
        {"4", kLink}, {"2", "no address"}, {"2", "file:///etc/passwd"}};
    for (const auto& [type, url] : cases) {
        const auto dialog = show(type, url);
        EXPECT_THAT(driver::texts(dialog), ElementsAre("游戏公告")) << url;
        driver::tap(dialog->closeBtn());
        expectGameIsFree();
    }
    EXPECT_THAT(events, ElementsAre("closed", "closed", "closed"));
}

TEST_F(InitNoticeTest, ADoubleTapClosesOnceAndTheCallbackComesAfterTheViewsAreGone) {
    const std::weak_ptr dialog = show("2", server.url(kPage));
    dialog.lock()->setCloseBlock(
        [&] { events.push_back(window->subviews().size() == 1 ? "closed" : "too early"); });
    const auto button = driver::findImage("bg_sure");
    EXPECT_TRUE(driver::tap(button));
    EXPECT_TRUE(driver::tap(button));
    EXPECT_THAT(events, IsEmpty());

    settle();
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_TRUE(dialog.expired());
}

TEST_F(InitNoticeTest, OnlyTheFirstOccurrenceOfTheLinkWordsOpensTheLink) {
    const struct {
        std::string parts, tapped;
        bool opens;
    } cases[] = {
        {linkText("新活动已开启，", "点此查看"), "查看", true},
        {linkText("新活动已开启，", "点此查看"), "活动", false},
        {linkText("官网有活动，请看", "官网"), "网有", true},
        {linkText("官网有活动，请看", "官网"), "看官网", false},
        {linkText("没有链接", ""), "链接", false},
        {"not JSON", "(null)(null)", false},
    };
    for (const auto& [parts, tapped, opens] : cases) {
        SCOPED_TRACE(parts + " at " + tapped);
        openedUrls.clear();
        const auto dialog = show("3", parts);
        EXPECT_TRUE(driver::tapWords(dialog->keyTextView(), tapped));
        EXPECT_EQ(openedUrls, std::vector<std::string>(opens, kLink));
    }
    settle();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(InitNoticeTest, ThePageMayOpenWebLinksAndNothingElse) {
    auto page = showPage(server.url(kPage));
    const os::Json ignored[] = {
        message("file:///etc/passwd"),
        message("javascript:alert(1)"),
        message("weixin://dl/business?next=https://game.example"),
        message("https:"),
        message(kLink, "share"),
        R"({"action": "openurl", "data": "not JSON"})",
        os::jsonText({{"action", "openurl"}, {"data", {{"link", kLink}}}}),
        "not JSON",
        nullptr,
    };
    for (const auto& body : ignored) {
        page.postMessage("eventComplete", body);
        EXPECT_THAT(openedUrls, IsEmpty()) << body;
    }

    page.postMessage("eventComplete", message(kLink));
    page.postMessage("eventComplete", message("http://game.example/"));
    settle();
    EXPECT_THAT(openedUrls, ElementsAre(kLink, "http://game.example/"));
    EXPECT_TRUE(driver::find<KXMVInitNoticeView>());
    EXPECT_TRUE(page.confirm("继续？"));
}

TEST_F(InitNoticeTest, OnlyTheOriginOfTheLoadedPageIsHeard) {
    const auto isHeard = [&](PageDriver& page, std::optional<std::string> frameUrl = {}) {
        settle();
        page.postMessage("eventComplete", message(kLink), std::move(frameUrl));
        return !std::exchange(openedUrls, {}).empty();
    };

    auto page = showPage(server.url(kPage));
    EXPECT_FALSE(isHeard(page, "https://ads.example/frame.html"));
    EXPECT_FALSE(isHeard(page, server.url() + "@ads.example/"));
    page.navigate("/pages/icp.html");
    EXPECT_TRUE(isHeard(page));
    page.navigate(server.paymentUrl(kPage));
    EXPECT_FALSE(isHeard(page));

    auto unloaded = showPage("no address");
    EXPECT_FALSE(isHeard(unloaded));

    server.route("/short-link", sandbox::Response::redirect(server.paymentUrl(kPage)));
    auto redirected = showPage(server.url("/short-link"));
    EXPECT_TRUE(isHeard(redirected));
}

}  // namespace
}  // namespace kx::test
