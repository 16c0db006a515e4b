/*
 * Checks WebView's navigation rules, its text rendering and its script and panel interfaces,
 * without selecting the WebKit engine. The fixture records each policy question, finish, failure
 * and progress value in order, and most tests compare that whole record. Some tests load real
 * responses from the sandbox server, while others use PageDriver to play the page's part, which
 * needs no network. Time-outs are reached by moving the test clock.
 */
#include "os/web/WebView.h"

#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/web/PageDriver.h"
#include "tests/support/SandboxTest.h"

namespace os::web {
namespace {

using namespace std::chrono_literals;
using sandbox::Fault;
using sandbox::Response;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNotice[] = "/pages/notice.html";
constexpr char kNoticeText[] = "更新公告\n新版本现已上线，祝您游戏愉快。";

std::string failure(net::Error error) {
    return "failed " + std::to_string(static_cast<int>(error));
}

struct Recorder : NavigationDelegate, PanelDelegate {
    Policy decidePolicyForNavigationAction(WebView&, const Request& request) override {
        events.push_back(request.url);
        // The address is recorded before the policy runs, so a load started inside the policy
        // comes after it in events.
        return policy ? policy(request) : Policy::allow;
    }
    void didFinishNavigation(WebView&) override { events.push_back("finished"); }
    void didFailProvisionalNavigation(WebView&, net::Error error) override {
        events.push_back(failure(error));
    }
    void runAlertPanel(WebView&, const std::string& message) override { events.push_back(message); }
    bool runConfirmPanel(WebView&, const std::string&) override { return true; }
    std::optional<std::string> runTextInputPanel(WebView&, const std::string& prompt) override {
        return prompt + "!";
    }

    std::function<Policy(const Request&)> policy;
    std::vector<std::string> events;
};

class WebViewTest : public kx::test::SandboxTest {
protected:
    // Members are initialised before this body runs, so recorder and web already exist here.
    WebViewTest() {
        web->setNavigationDelegate(recorder);
        web->setProgressHandler([this](double value) { progress.push_back(value); });
    }

    void open(const std::string& path) {
        web->load({.url = server.url(path)});
        settle();
    }
    // The page's text is shown in a label inside the view, and finding it there is how the tests
    // read the page.
    std::shared_ptr<ui::Label> label() const { return ui::driver::find<ui::Label>(web); }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    // Refers into the recorder: it must be declared after it and not be read once the recorder is
    // gone.
    std::vector<std::string>& events = recorder->events;
    std::vector<double> progress;
    std::shared_ptr<WebView> web = ui::make<WebView>(Rect{0, 0, 200, 100});
};

TEST_F(WebViewTest, AsksAboutEachRedirectAndShowsThePage) {
    server.route("/start", Response::redirect(kNotice));
    web->load({server.url("/start"), {{"Referer", "http://a.test"}}, 20s, CachePolicy::reloadIgnoringCache});
    // load() only schedules the work; the delegate is first asked when the run loop turns.
    EXPECT_THAT(events, IsEmpty());
    settle();

    EXPECT_THAT(events, ElementsAre(server.url("/start"), server.url(kNotice), "finished"));
    // The redirect adds no step: progress is 0.1 at the start and 1 at the end.
    EXPECT_THAT(progress, ElementsAre(0.1, 1));
    EXPECT_EQ(web->url(), server.url(kNotice));
    EXPECT_EQ(label()->text(), kNoticeText);
    // Headers and cache policy belong to the whole load, so they must also reach the address it is
    // redirected to.
    EXPECT_EQ(lastRequest(kNotice).header("Referer"), "http://a.test");
    EXPECT_EQ(lastRequest(kNotice).header("Cache-Control"), "no-cache");
}

TEST_F(WebViewTest, ACancelledRedirectIsNeverRequested) {
    server.route("/start", Response::redirect(kNotice));
    recorder->policy = [](const Request& request) {
        return request.url.ends_with(kNotice) ? Policy::cancel : Policy::allow;
    };
    open("/start");

    EXPECT_THAT(requestedPaths(), ElementsAre("/start"));
    // A cancelled load reports neither a finish nor a failure.
    EXPECT_THAT(events, ElementsAre(server.url("/start"), server.url(kNotice)));
    EXPECT_FALSE(web->isLoading());
}

TEST_F(WebViewTest, ALoadStartedFromThePolicyOutlivesTheCancel) {
    recorder->policy = [&](const Request& request) {
        // Lets the inner load through; without this line its own policy question would start yet
        // another load.
        if (request.url.ends_with(kNotice)) return Policy::allow;
        web->load({.url = server.url(kNotice)});
        // The cancel applies to "/start", the load being asked about, and must not stop the newer
        // one that was started a line earlier.
        return Policy::cancel;
    };
    open("/start");
    EXPECT_THAT(events, ElementsAre(server.url("/start"), server.url(kNotice), "finished"));
}

TEST_F(WebViewTest, AFailureKeepsTheFormerPage) {
    open(kNotice);
    server.route("/app", Response::redirect("someapp://pay?x=%7B1"));
    server.route("/file", Response::redirect("file:///etc/passwd"));
    server.route("/loop", Response::redirect("/loop"));
    server.inject("/pages/icp.html", Fault::cutMidBody());
    const struct {
        // The last address put to the policy. A scheme that cannot be loaded is still asked about
        // before the load fails.
        std::string path, lastAsked;
        net::Error error;
    } cases[] = {
        {"/app", "someapp://pay?x=%7B1", net::Error::unsupportedUrl},
        {"/file", "file:///etc/passwd", net::Error::unsupportedUrl},
        {"/loop", server.url("/loop"), net::Error::tooManyRedirects},
        {"/pages/icp.html", server.url("/pages/icp.html"), net::Error::connectionLost},
    };
    for (const auto& [path, lastAsked, error] : cases) {
        SCOPED_TRACE(path);
        open(path);
        // events grows over all the cases, so only its last two entries belong to this one.
        EXPECT_THAT(std::vector(events.end() - 2, events.end()), ElementsAre(lastAsked, failure(error)));
        // A load that fails at any stage, even in the middle of its body, leaves address, text and
        // progress as they were for the former page.
        EXPECT_EQ(web->url(), server.url(kNotice));
        EXPECT_EQ(label()->text(), kNoticeText);
        EXPECT_EQ(web->estimatedProgress(), 1);
    }
}

TEST_F(WebViewTest, GivesUpAtTheRequestsTimeOut) {
    server.inject(kNotice, Fault::stall());
    web->load({.url = server.url(kNotice), .timeout = 20s});
    // Without this wait the clock could move on before the request is under way.
    awaitRequest(kNotice);
    clock.advance(20s);
    settle();
    EXPECT_EQ(events.back(), failure(net::Error::timedOut));
}

TEST_F(WebViewTest, AReplacedOrAbandonedLoadEndsSilently) {
    server.inject("/pages/icp.html", Fault::stall());
    web->load({.url = server.url("/pages/icp.html")});
    awaitRequest("/pages/icp.html");
    // Starting another load drops the stalled one, and no failure is reported for it.
    open(kNotice);
    web->load({.url = server.url("/pages/icp.html")});
    // The server has already seen this path once, so the wait is for the second request.
    awaitRequest("/pages/icp.html", 2);
    // The view was not added to a window, so this destroys it while its load is still waiting. The
    // recorder outlives it and must hear nothing more.
    web.reset();
    settle();

    EXPECT_THAT(events, ElementsAre(server.url("/pages/icp.html"), server.url(kNotice), "finished",
                                    server.url("/pages/icp.html")));
}

TEST_F(WebViewTest, ALongPageWrapsAndScrollsAndTheNextStartsAtItsTop) {
    std::string page;
    // 1000 characters without a space, so the lines must break between characters to fit a view
    // 200 points wide.
    for (int i = 0; i < 200; ++i) page += "很长的公告";
    server.route("/long", Response::html(page));
    ui::Application::shared().keyWindow()->addSubview(web);
    open("/long");
    const auto scroll = ui::driver::find<ui::ScrollView>(web);
    // A label wider than the view would mean that the text had not wrapped. Its height, over 500
    // points, shows that it runs on over many lines.
    EXPECT_LT(label()->width(), web->width());
    EXPECT_GT(label()->height(), 5 * web->height());
    ui::driver::dragBy(web, {0, -40});
    EXPECT_GT(scroll->contentOffset().y, 0);

    open("/long");
    // The scroll view stays in place between pages, so the offset left by the drag has to be reset
    // by the new page.
    EXPECT_EQ(scroll->contentOffset().y, 0);
    web->removeFromSuperview();
}

TEST_F(WebViewTest, AMessageNamesThePageThatIsShownNotTheOneAskedFor) {
    std::vector<std::string> origins;
    web->addScriptMessageHandler("bridge", [&](const ScriptMessage& message) {
        EXPECT_EQ(message.body, "hello");
        origins.push_back(message.source.origin());
    });
    server.route("/start", Response::redirect(server.paymentUrl(kNotice)));
    open("/start");
    PageDriver page(web);
    // This load is only begun, so the page from server.paymentUrl() is still the one shown when
    // the messages are posted.
    web->load({.url = server.url(kNotice)});

    EXPECT_TRUE(page.postMessage("bridge", "hello"));
    // A source given by the caller, as for a frame, replaces the page's address, and origin()
    // drops its path.
    EXPECT_TRUE(page.postMessage("bridge", "hello", "https://frame.test/ad"));
    // Nobody listens under this name, which the driver reports as false.
    EXPECT_FALSE(page.postMessage("other", "hello"));
    EXPECT_THAT(origins, ElementsAre(server.paymentUrl(), "https://frame.test"));
    web->stopLoading();
}

TEST_F(WebViewTest, ScriptsAreRecordedPerPageAndAnsweredLater) {
    PageDriver page(web);
    std::vector<Json> results;
    const auto keep = [&](const Json& result, const auto&) { results.push_back(result); };
    web->evaluateScript("a()", keep);
    // Applies only to scripts evaluated from here on: a() has already been answered with null,
    // though its callback has not run yet.
    page.answerScripts([](const std::string& script) { return Json(script + " done"); });
    web->evaluateScript("b()", keep);
    EXPECT_THAT(page.evaluatedScripts(), ElementsAre("a()", "b()"));
    // Callbacks wait for the run loop, so a caller is never called back from inside
    // evaluateScript.
    EXPECT_THAT(results, IsEmpty());

    open(kNotice);
    EXPECT_EQ(Json(results), Json::array({nullptr, "b() done"}));
    // The record belongs to the page, and the newly opened one has evaluated nothing.
    EXPECT_THAT(page.evaluatedScripts(), IsEmpty());
}

TEST_F(WebViewTest, TheDriverStandsInForTheNetwork) {
    PageDriver page(web);
    web->load({.url = server.url("/shop/index")});
    EXPECT_TRUE(page.finish("<p>商城</p>"));
    EXPECT_EQ(label()->text(), "商城");
    // Resolved against the page shown: "cart" replaces "index" in "/shop/index".
    page.navigate("cart");
    EXPECT_EQ(page.lastRequest().url, server.url("/shop/cart"));
    EXPECT_TRUE(page.failProvisionalLoad(net::Error::offline));
    // The load has already ended in failure, so there is none left to finish.
    EXPECT_FALSE(page.finish());
    settle();

    // No address is recorded, because the driver ends both loads before the run loop turns and the
    // policy is asked.
    EXPECT_THAT(events, ElementsAre("finished", failure(net::Error::offline)));
    EXPECT_THAT(requestedPaths(), IsEmpty());
}

TEST_F(WebViewTest, PanelsGoToTheDelegateAndAreDismissedOnceItIsGone) {
    PageDriver page(web);
    web->setPanelDelegate(recorder);
    page.alert("hello");
    EXPECT_THAT(events, ElementsAre("hello"));
    EXPECT_TRUE(page.confirm("sure?"));
    EXPECT_EQ(page.prompt("name"), "name!");

    // The view does not keep its delegates alive, so this was the last owner. From here on events
    // refers to a destroyed vector and must not be read.
    recorder.reset();
    // With no delegate left, a confirm counts as refused and a prompt as cancelled, so the page is
    // not left waiting.
    EXPECT_FALSE(page.confirm("sure?"));
    EXPECT_EQ(page.prompt("name"), std::nullopt);
}

}  // namespace
}  // namespace os::web
