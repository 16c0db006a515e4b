/*
 * Tests the loading overlay by itself, through direct show and dissmiss calls, and then as network
 * requests put it up and take it down. The direct calls take effect on the run loop, so the tests
 * drain it before they count overlays. The request tests stall an answer to catch the overlay
 * while a request is pending, then end the wait and expect none to be left.
 */
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVProgressView.h"

#include <thread>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVNetworkManager.h"
#include "os/dispatch/RunLoop.h"
#include "tests/os/ui/UiTest.h"
#include "tests/support/SandboxTest.h"

namespace kx {
namespace {

using namespace os::ui;

size_t overlaysOnScreen() {
    os::runloop::drain();
    return driver::findAll<KXMVProgressView>().size();
}

using KXMVProgressViewTest = UiTest;

TEST_F(KXMVProgressViewTest, SpinsInTheMiddleAndKeepsTouchesFromTheGameUntilOneHide) {
    Screen::main().setSize({600, 400});
    KXMVProgressView::show();
    KXMVProgressView::show();
    EXPECT_FALSE(driver::find<KXMVProgressView>());
    ASSERT_EQ(overlaysOnScreen(), 1u);
    EXPECT_TRUE(driver::tapAt({5, 5}));
    EXPECT_GT(inkIn({250, 150, 100, 100}), 0);

    advance(100.25s);
    const auto spinner = driver::findImage("loading"), icon = driver::findImage("loadingicon");
    EXPECT_THAT(spinner->frame(), IsRect(250, 150, 100, 100));
    EXPECT_EQ(icon->frame(), spinner->frame());
    // The point (1, 0) lands on y = -1, which is three quarters of a turn from x towards y. The
    // long advance before it shows that the spinning does not run out.
    EXPECT_NEAR(spinner->presentation().transform.apply(os::Point{1, 0}).y, -1, 1e-3);
    EXPECT_FALSE(icon->isAnimating());

    KXMVProgressView::dissmiss();
    EXPECT_EQ(overlaysOnScreen(), 0u);
    EXPECT_FALSE(driver::tapAt({5, 5}));
}

TEST_F(KXMVProgressViewTest, CallsFromSeveralThreadsTakeEffectInTheirOrder) {
    // join() fixes the order: show is called before dissmiss. If only the calls from other threads
    // were queued, the overlay would come up after the hide and stay.
    std::thread([] { KXMVProgressView::show(); }).join();
    KXMVProgressView::dissmiss();
    EXPECT_EQ(overlaysOnScreen(), 0u);

    std::thread([] { KXMVProgressView::dissmiss(); }).join();
    KXMVProgressView::show();
    EXPECT_EQ(overlaysOnScreen(), 1u);
}

TEST_F(KXMVProgressViewTest, TheContainerOverlayMovesOnAndIsApartFromTheWindows) {
    auto first = addBox({0, 0, 120, 120});
    const auto second = addBox({200, 50, 300, 200});
    KXMVProgressView::show(first);
    KXMVProgressView::show(second);
    KXMVProgressView::dissmiss();
    ASSERT_EQ(overlaysOnScreen(), 1u);
    EXPECT_THAT(driver::findImage("loading", second)->frame(), IsRect(100, 50, 100, 100));
    EXPECT_FALSE(driver::tapAt({150, 5}));

    KXMVProgressView::show(first);
    // The box goes before the queued show for it has run. That show must not take the overlay away
    // from second, so the two counted below are second's and the window's.
    std::exchange(first, nullptr)->removeFromSuperview();
    KXMVProgressView::show();
    ASSERT_EQ(overlaysOnScreen(), 2u);

    KXMVProgressView::dissmiss(second);
    EXPECT_EQ(overlaysOnScreen(), 1u);
    EXPECT_FALSE(driver::find<KXMVProgressView>(second));
}

class OverlayAroundRequests : public test::SandboxTest {
protected:
    using Form = decltype(&KXMVNetworkManager::getWithURL);
    static constexpr Form kGet = KXMVNetworkManager::getWithURL, kPost = KXMVNetworkManager::PostWithURL,
                          kCrypt = KXMVNetworkManager::cryptPostWithURL;

    OverlayAroundRequests() { server.route("*", sandbox::Response::success(nullptr)); }

    // Returns while the answer is still held back. Older requests are cleared first, so that
    // awaitRequest() cannot be satisfied by one of them.
    void sendAndStall(Form form, const std::string& path) {
        server.clearRequests();
        server.inject(path, sandbox::Fault::stall(), 1);
        form(server.url(path), nullptr, {}, {});
        awaitRequest(path);
    }
};

TEST_F(OverlayAroundRequests, IsUpWhileThePlayerWaitsForAnAnswer) {
    // The path alone does not decide: "/boot/redlist" is quiet through kGet but raises the overlay
    // through kPost.
    const std::tuple<Form, const char*, size_t> cases[] = {
        {kGet, "/shop/coins", 1},    {kPost, "/neworder/index", 1}, {kCrypt, "/api/v1/question/list", 1},
        {kGet, "/boot/redlist", 0},  {kPost, "/boot/redlist", 1},   {kPost, "/report/online", 0},
        {kCrypt, "/crash/index", 0},
    };
    for (const auto& [form, path, overlays] : cases) {
        SCOPED_TRACE(path);
        sendAndStall(form, path);
        EXPECT_EQ(overlaysOnScreen(), overlays);
        server.release();
        settle();
        EXPECT_EQ(overlaysOnScreen(), 0u);
    }
}

TEST_F(OverlayAroundRequests, GoesAtATimeOutAndAfterARequestThatFailsAtOnce) {
    sendAndStall(kPost, "/neworder/index");
    clock.advance(10s);
    settle();
    EXPECT_EQ(overlaysOnScreen(), 0u);

    for (const Form form : {kGet, kPost, kCrypt}) {
        form("nowhere", nullptr, {}, {});
        settle();
        EXPECT_EQ(overlaysOnScreen(), 0u);
    }
}

TEST_F(OverlayAroundRequests, GoesWithTheFirstAnswerEvenOfAQuietRequest) {
    sendAndStall(kGet, "/shop/coins");
    ASSERT_EQ(overlaysOnScreen(), 1u);
    // The overlay is not counted per request: this quiet request's answer removes it while the
    // first is still stalled.
    kGet(server.url("/report/boot"), nullptr, {}, {});
    EXPECT_TRUE(os::runloop::runUntil([] { return !driver::find<KXMVProgressView>(); }));
    server.release();
    settle();
}

}  // namespace
}  // namespace kx
