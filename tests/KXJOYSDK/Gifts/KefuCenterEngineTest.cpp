/*
 * Loads the service pages in a web engine and works them by script, clicking their own elements
 * and reading their variables back as JSON. The page answers in its own time, so the tests turn
 * the run loop until it has been greeted before they click or compare anything. Clicks are then
 * judged on the app's side, by whether the center closed and which menus it asked for. The last
 * suite compares the greeted page with reference pictures on several screens.
 */
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVProgressView.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/UserDefaults.h"
#include "tests/KXJOYSDK/Gifts/KefuCenterTest.h"
#include "tests/support/Pictures.h"
#include "tests/support/WebEngine.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;

/// The sandbox's service pages in the web engine.
class KefuEngineTest : public KefuCenterTest {
protected:
    // Where this leaves the test skipped, the test bodies return at once.
    void SetUp() override { useWebEngine(); }

    Json evaluate(const std::string& script) {
        Json result;
        // The callback writes to a local, so settle has to let it run before this method returns.
        // A string result is parsed as JSON, which is why scripts hand over objects through
        // JSON.stringify; those run only for their effect end in null.
        web()->evaluateScript(script, [&](const Json& value, const auto&) { result = value; });
        settle();
        return result.is_string() ? os::parseJson(result.get<std::string>()) : result;
    }

    /// What the page was told and what the site's server read, once it has read it.
    Json pageStateWhenGreeted() {
        Json state;
        // Polls until the page holds a user object. The outcome of the wait is not checked here,
        // so if it gives up, the caller gets the state last polled.
        os::runloop::runUntil([&] {
            state = evaluate("JSON.stringify({user, replies, title: document.title})");
            return state.is_object() && state["user"].is_object();
        });
        return state;
    }
};

class KefuCenterEngine : public KefuEngineTest, public WithParamInterface<bool> {};

TEST_P(KefuCenterEngine, TheNoticePageGreetsThePlayerAndSendsThemOn) {
    if (IsSkipped()) return;
    // Has to be set before opening, since it decides which address the new page loads.
    os::foundation::UserDefaults::standard().set("KXKMessageCenter", "1");
    open(GetParam(), "22");
    auto state = pageStateWhenGreeted();
    EXPECT_EQ(web()->url(), server.url("/service/notice"));
    EXPECT_EQ(os::textOf(os::foundation::UserDefaults::standard().get("KXKMessageCenter")), "0");
    EXPECT_EQ(state["title"], "客服中心");
    ASSERT_EQ(state["replies"].size(), 1u);
    EXPECT_EQ(state["replies"][0]["action"], "getSuperUserInfo");
    EXPECT_EQ(state["user"]["roleName"], role().role_name);
    EXPECT_EQ(state["user"].size(), 13u);
    EXPECT_FALSE(state["user"].contains("userId"));
    EXPECT_FALSE(KXMVProgressView::sharedView()->superview());

    evaluate("document.getElementById('activities').click(); null");
    EXPECT_TRUE(os::runloop::runUntil([&] { return !isOpen(); }));
    EXPECT_THAT(openedMenus, ElementsAre(6));

    open(GetParam(), "22");
    EXPECT_EQ(web()->url(), server.url("/service/index")) << "the next page shows the index";
    pageStateWhenGreeted();
    evaluate("document.getElementById('questionnaire').click(); null");
    EXPECT_TRUE(os::runloop::runUntil([&] { return !isOpen(); }));
    // The list is not cleared between the two visits, so the 6 of the first is still in it.
    EXPECT_THAT(openedMenus, ElementsAre(6, 21));
}

TEST_P(KefuCenterEngine, ThePageOfAnotherOriginIsToldNothing) {
    if (IsSkipped()) return;
    open(GetParam(), "22");
    pageStateWhenGreeted();
    // Forgets the greeting's own requests, so that the check at the end covers only what the other
    // origin causes.
    server.clearRequests();
    evaluate("location.href = " + os::jsonText(server.paymentUrl("/service/index")) + "; null");
    Json state;
    os::runloop::runUntil([&] {
        state = evaluate("JSON.stringify({replies, loaded: document.readyState})");
        // The old document may report complete as well, so the address has to have changed too.
        return web()->url() == server.paymentUrl("/service/index") && os::textOf(state, "loaded") == "complete";
    });
    // Gives a late reply the time to arrive before its absence is checked.
    settle();
    state = evaluate("JSON.stringify({replies})");
    EXPECT_THAT(state["replies"], IsEmpty());
    evaluate("document.getElementById('activities').click(); null");
    settle();
    EXPECT_TRUE(isOpen());
    EXPECT_THAT(openedMenus, IsEmpty());
    EXPECT_THAT(server.requests("/service/user"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, KefuCenterEngine, Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

class KefuCenterPictures : public KefuEngineTest, public WithParamInterface<int> {};

TEST_P(KefuCenterPictures, LookLikeTheirReferences) {
    if (IsSkipped()) return;
    const auto size = kPictureScreens[static_cast<std::size_t>(GetParam())];
    openOn(size, "22");
    // The picture is taken only after the greeting, with the player's data already in the page.
    pageStateWhenGreeted();
    // The bar has faded by the time a player looks.
    advance(1s);
    expectPicture("kefu-center");
}

// The values are indexes into kPictureScreens and have to stay within it.
INSTANTIATE_TEST_SUITE_P(Screens, KefuCenterPictures, Values(0, 1, 2, 3),
                         [](const auto& info) { return sizeName(kPictureScreens[info.param]); });

}  // namespace
}  // namespace kx::test
