/*
 * Runs WebView on the real WebKit engine against the sandbox server, to check that navigation,
 * scripts, panels, input and pictures come through its helper processes as the view's delegates
 * and callers expect. A test routes its pages first, then loads one, lets the run loop settle and
 * reads what the recorder and the "bridge" handler collected. Where the engine acts in its own
 * time, the test waits for a condition with runUntil before it asserts. The last test runs without
 * a display and shows how loads fail then.
 */
#include <dirent.h>
#include <unistd.h>

#include <fstream>

#include "os/dispatch/RunLoop.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/web/WebView.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/WebEngine.h"

namespace os::web {
namespace {

using namespace std::chrono_literals;
using sandbox::Fault;
using sandbox::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string failure(net::Error error) {
    return "failed " + std::to_string(static_cast<int>(error));
}

/// A page whose script posts `script`'s messages through the "bridge" handler.
Response page(const std::string& body, const std::string& script = {}) {
    return Response::html("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body style=\"margin:0\">" +
                          body + "<script>" + script + "</script></body></html>");
}

// Scripts append the parenthesised argument themselves, so pages can post a string or an object.
constexpr char kPost[] = "window.webkit.messageHandlers.bridge.postMessage";

struct Recorder : NavigationDelegate, PanelDelegate {
    Policy decidePolicyForNavigationAction(WebView&, const Request& request) override {
        events.push_back(request.url);
        // With no policy set each navigation is allowed, but its address is recorded either way,
        // so refused ones show up in events too.
        return policy ? policy(request) : Policy::allow;
    }
    void didFinishNavigation(WebView& web) override { events.push_back("finished " + web.url()); }
    void didFailProvisionalNavigation(WebView&, net::Error error) override { events.push_back(failure(error)); }
    void runAlertPanel(WebView&, const std::string& message) override { events.push_back("alert " + message); }
    bool runConfirmPanel(WebView&, const std::string&) override { return true; }
    std::optional<std::string> runTextInputPanel(WebView&, const std::string& prompt) override {
        // The added mark shows that the answer came from here and is not the prompt echoed back.
        return prompt + "!";
    }

    std::function<Policy(const Request&)> policy;
    std::vector<std::string> events;
};

/// The engine's helper processes that this process started.
int helperProcesses() {
    // Linux lists each process as a directory under /proc, so the helpers are found without the
    // engine's help. One that has exited but has not been reaped still has its entry and is
    // counted.
    int count = 0;
    const auto own = std::to_string(getpid());
    DIR* proc = opendir("/proc");
    while (const dirent* entry = readdir(proc)) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string pid, name, state, parent;
        // The stat line begins with process id, name in brackets, state and parent's id. Entries
        // without a readable stat file fail the extraction and are passed over.
        if (stat >> pid >> name >> state >> parent && parent == own && name.find("WebKit") != std::string::npos)
            ++count;
    }
    closedir(proc);
    return count;
}

class WebEngineTest : public kx::test::SandboxTest {
protected:
    void SetUp() override {
        kx::test::useWebEngine();
        // Without the engine the test ends here and web stays null, which is why TearDown checks
        // it.
        if (IsSkipped() || HasFailure()) return;
        web = ui::make<WebView>(Rect{0, 0, 200, 120});
        web->setNavigationDelegate(recorder);
        web->setPanelDelegate(recorder);
        web->addScriptMessageHandler("bridge", [this](const ScriptMessage& message) { messages.push_back(message); });
        // The view has to be in the key window for taps and drags to find it.
        ui::Application::shared().keyWindow()->addSubview(web);
    }
    void TearDown() override {
        // The window is the application's and holds its subviews, so the view would otherwise stay
        // there after the test.
        if (web) web->removeFromSuperview();
    }

    void open(const std::string& path) {
        web->load({.url = server.url(path)});
        settle();
    }
    /// The picture's colour at a point, as 0xAARRGGBB.
    uint32_t pixelAt(Point point) const {
        const auto& bitmap = web->picture()->bitmap();
        const double scale = web->picture()->scale();
        // Points are scaled to pixels before the row is worked out: at scale 2, point (10, 10) is
        // column 20 of row 20. at() throws for an index beyond the bitmap.
        return bitmap.pixels.at(static_cast<size_t>(point.y * scale) * bitmap.width + static_cast<size_t>(point.x * scale));
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    // Refers into the recorder, so the recorder must be declared first and stay alive as long as
    // events is used.
    std::vector<std::string>& events = recorder->events;
    std::vector<ScriptMessage> messages;
    std::shared_ptr<WebView> web;
};

TEST_F(WebEngineTest, ThePagesScriptAndOursTalkBothWays) {
    server.route("/page", page("<p id=\"p\">你好</p>", std::string(kPost) + "('{\"action\":\"webDidLoad\"}');" + kPost +
                                                          "({action: 'object', n: 2});"));
    open("/page");
    ASSERT_EQ(messages.size(), 2u);
    // A posted string arrives as a string even when it holds JSON; only a posted object arrives as
    // structured data.
    EXPECT_EQ(messages[0].body, "{\"action\":\"webDidLoad\"}");
    EXPECT_EQ(messages[1].body, Json({{"action", "object"}, {"n", 2}}));
    EXPECT_EQ(messages[0].source.text(), server.url("/page"));

    struct Answer {
        Json result;
        std::optional<std::string> error;
    };
    std::vector<Answer> answers;
    // Appends the answers in the order they come, and the checks below rely on that being the
    // order of the calls.
    const auto keep = [&](const Json& result, const std::optional<std::string>& error) {
        answers.push_back({result, error});
    };
    web->evaluateScript("document.getElementById('p').textContent", keep);
    web->evaluateScript("({a: [1, 'b']})", keep);
    web->evaluateScript("undefined", keep);
    web->evaluateScript("nosuchfunction()", keep);
    settle();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0].result, "你好");
    EXPECT_EQ(answers[1].result, Json({{"a", {1, "b"}}}));
    // Undefined is a null result without an error, which sets it apart from the script that
    // throws.
    EXPECT_EQ(answers[2].result, nullptr);
    EXPECT_EQ(answers[2].error, std::nullopt);
    ASSERT_TRUE(answers[3].error.has_value());
    EXPECT_THAT(*answers[3].error, HasSubstr("nosuchfunction"));
}

TEST_F(WebEngineTest, EveryHopIsAskedAndARefusedOneIsNeverRequested) {
    server.route("/start", Response::redirect("/hop"));
    // Once loaded: a page that moves on while it loads may or may not finish first, as the engine's
    // processes happen to run.
    server.route("/hop", page("", "onload = () => setTimeout(() => location.href = '/end?from=script');"));
    server.route("/end", page("<p>end</p>"));
    open("/start");
    // The page moves on in the engine's own time, which the page's busy grace need not cover under load.
    ASSERT_TRUE(runloop::runUntil([&] { return events.size() >= 5; }));
    settle();
    // Both addresses of the redirect are asked about, but only the page it ends at finishes. The
    // navigation begun by the page's own script is asked about in the same way.
    EXPECT_THAT(events, ElementsAre(server.url("/start"), server.url("/hop"), "finished " + server.url("/hop"),
                                    server.url("/end?from=script"), "finished " + server.url("/end?from=script")));

    events.clear();
    server.clearRequests();
    recorder->policy = [](const Request& request) {
        return request.url.ends_with("/hop") ? Policy::cancel : Policy::allow;
    };
    open("/start");
    // A refusal is neither a finish nor a failure, so no event follows the second address.
    EXPECT_THAT(events, ElementsAre(server.url("/start"), server.url("/hop")));
    EXPECT_THAT(requestedPaths(), ElementsAre("/start"));
    EXPECT_FALSE(web->isLoading());
    // The page of the first half is still shown, so the view reports its address and full
    // progress.
    EXPECT_EQ(web->url(), server.url("/end?from=script"));
    EXPECT_EQ(web->estimatedProgress(), 1);
}

TEST_F(WebEngineTest, AFailedLoadGivesTheUrlLoadingCodeAndKeepsThePage) {
    server.route("/page", page("<p>page</p>"));
    open("/page");
    // A redirect to a scheme the engine cannot load has to give the same error as an address that
    // cannot be parsed.
    server.route("/app", Response::redirect("someapp://pay?x=1"));
    const struct {
        std::string url;
        net::Error error;
    } cases[] = {
        {server.url("/app"), net::Error::unsupportedUrl},
        {"not an address", net::Error::unsupportedUrl},
    };
    for (const auto& [url, error] : cases) {
        SCOPED_TRACE(url);
        events.clear();
        web->load({.url = url});
        settle();
        // Stops the test before back() is called on an empty vector.
        ASSERT_THAT(events, testing::Not(IsEmpty()));
        EXPECT_EQ(events.back(), failure(error)) << testing::PrintToString(logLines());
        // The address goes back to the page that was open before, as that one is still shown.
        EXPECT_EQ(web->url(), server.url("/page"));
        EXPECT_FALSE(web->isLoading());
    }
}

TEST_F(WebEngineTest, AStalledPageFailsAtTheRequestsTimeOut) {
    server.inject("/slow", Fault::stall());
    web->load({.url = server.url("/slow"), .timeout = 20s});
    // The clock is moved by hand, so the request must have reached the server first.
    awaitRequest("/slow");
    clock.advance(19s);
    // One second short of the 20 s limit the load must still be running, which shows that the
    // request's own time-out is the one that ends it.
    EXPECT_TRUE(web->isLoading());
    clock.advance(1s);
    settle();
    EXPECT_EQ(events.back(), failure(net::Error::timedOut));
    EXPECT_FALSE(web->isLoading());
    server.release();
}

TEST_F(WebEngineTest, ThePictureShowsThePageOnItsBackground) {
    server.route("/red", page("<div style=\"width:100px;height:60px;background:#ff0000\"></div>"));
    open("/red");
    ASSERT_NE(web->picture(), nullptr);
    EXPECT_EQ(web->picture()->size().width, 200);
    EXPECT_EQ(pixelAt({10, 10}), 0xFFFF0000);
    // This point lies outside the 100 x 60 block, so it shows the view's background, white by
    // default.
    EXPECT_EQ(pixelAt({150, 100}), 0xFFFFFFFF);
    kx::test::expectPicture("web-engine-page");

    web->setBackgroundColor(ui::Color::clear());
    server.route("/clear", page("<div style=\"width:100px;height:60px;background:#0000ff\"></div>"));
    open("/clear");
    EXPECT_EQ(pixelAt({10, 10}), 0xFF0000FF);
    // Only the alpha is compared: with a clear background the uncovered part of the picture must
    // be transparent.
    EXPECT_EQ(pixelAt({150, 100}) >> 24, 0u);
}

TEST_F(WebEngineTest, TapsAndDragsReachThePage) {
    // The block of 2000px makes the page taller than the 120 point view, so there is something to
    // scroll. With once set, a drag that causes many scroll events posts a single message, and the
    // wait for exactly two messages holds.
    server.route("/tall",
                 page("<button style=\"width:200px;height:60px\" onclick=\"" + std::string(kPost) +
                          "('tapped')\">tap</button><div style=\"height:2000px\"></div>",
                      "addEventListener('scroll', () => " + std::string(kPost) + "('scrolled'), {once: true});"));
    open("/tall");
    // The engine handles input in its own time, which the page's busy grace need not cover under load:
    // the page's script says when it has.
    EXPECT_TRUE(ui::driver::tapAt({100, 30}));
    ASSERT_TRUE(runloop::runUntil([&] { return !messages.empty(); }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].body, "tapped");

    // Dragging up by 80 moves the content up, so scrollY grows.
    ui::driver::dragBy(web, {0, -80});
    ASSERT_TRUE(runloop::runUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages[1].body, "scrolled");
    Json scrolled;
    web->evaluateScript("window.scrollY", [&](const Json& result, const auto&) { scrolled = result; });
    settle();
    EXPECT_GT(scrolled.get<double>(), 0);
}

TEST_F(WebEngineTest, AFramesMessageNamesTheFramesOwnSite) {
    server.route("/framed", page("", std::string(kPost) + "('from the frame');"));
    server.route("/outer", page("<iframe src=\"" + server.paymentUrl("/framed") + "\"></iframe>"));
    open("/outer");
    // The frame's script may run after the outer page's busy grace, under load.
    ASSERT_TRUE(runloop::runUntil([&] { return !messages.empty(); }));
    settle();
    ASSERT_EQ(messages.size(), 1u);
    // The message carries the origin the frame was loaded from, not that of the outer page in the
    // view's address.
    EXPECT_EQ(messages[0].source.origin(), server.paymentUrl());
}

TEST_F(WebEngineTest, PanelsGoToTheDelegate) {
    // Each panel call blocks the page's script until it is answered, so the posted object already
    // holds the delegate's replies: true and "name" with its mark.
    server.route("/panels", page("", "alert('hello'); " + std::string(kPost) +
                                         "({confirmed: confirm('sure?'), name: prompt('name')});"));
    open("/panels");
    EXPECT_THAT(events, testing::Contains("alert hello"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].body, Json({{"confirmed", true}, {"name", "name!"}}));
}

TEST_F(WebEngineTest, TheHelperProcessesEndWithTheLastWebView) {
    server.route("/page", page("<p>page</p>"));
    open("/page");
    // A second view keeps the engine in use, so the helpers may end only when both views are gone.
    auto second = ui::make<WebView>(Rect{0, 0, 50, 50});
    second->load({.url = server.url("/page")});
    settle();
    EXPECT_GT(helperProcesses(), 0);

    // The window also holds the view, so resetting the pointer alone would not destroy it.
    web->removeFromSuperview();
    web.reset();
    second.reset();
    // The processes exit in their own time, so they are polled for up to 10 s.
    EXPECT_TRUE(runloop::runUntil([] { return helperProcesses() == 0; }, 10s));
}

using WebEngineWithoutDisplayTest = kx::test::SandboxTest;

TEST_F(WebEngineWithoutDisplayTest, LoadsFailAndTheLogSaysWhyOnce) {
    // Both variables have to go, as either one could lead the engine to a display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    WebView::setEngine(Engine::webKit);
    const auto recorder = std::make_shared<Recorder>();
    // The second round shows that each load reports its failure while the reason is logged just
    // once.
    for (int i = 0; i < 2; ++i) {
        const auto web = ui::make<WebView>(Rect{0, 0, 100, 100});
        web->setNavigationDelegate(recorder);
        web->load({.url = server.url("/pages/notice.html")});
        settle();
        EXPECT_FALSE(web->isLoading());
        EXPECT_EQ(web->picture(), nullptr);
    }
    EXPECT_THAT(recorder->events, ElementsAre(failure(net::Error::unknown), failure(net::Error::unknown)));
    // The loads fail before anything is sent to the server.
    EXPECT_THAT(requestedPaths(), IsEmpty());
    EXPECT_EQ(std::ranges::count_if(logLines(), [](const auto& line) { return line.find("display") != std::string::npos; }), 1);
}

}  // namespace
}  // namespace os::web
