#include "KXJOYSDK/MVLibs/Main/Logic/KXMVProgressView.h"
#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Props/H5ShopTest.h"
#include "tests/support/Hostile.h"
#include "tests/support/Pictures.h"
#include "tests/support/WebEngine.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;

/// The sandbox's shop page in the web engine, driven as a player would.
class H5ShopEngine : public H5ShopTest {
protected:
    void SetUp() override {
        useWebEngine();
        if (IsSkipped() || HasFailure()) return;
        reportRole();
    }

    /// What the page shows and what it was told.
    Json pageState() {
        return evaluate(
            "JSON.stringify({user: $('user').textContent, userId: $('user').dataset.userId || '',"
            " roleId: $('user').dataset.roleId || '', index: $('index').textContent,"
            " result: $('result').textContent, replies})");
    }

    /// Waits, within a bound, for the page to show what `done` looks for.
    Json pageStateWhen(const std::function<bool(const Json&)>& done) {
        Json state;
        os::runloop::runUntil([&] {
            state = pageState();
            return done(state);
        });
        return state;
    }

    Json evaluate(const std::string& script) {
        Json result;
        web()->evaluateScript(script, [&](const Json& value, const auto&) { result = value; });
        settle();
        return result.is_string() ? os::parseJson(result.get<std::string>()) : result;
    }

    /// Taps the page's control with that id where it is drawn.
    bool tapControl(const std::string& id) {
        const auto centre =
            evaluate("(() => { const r = document.getElementById('" + id +
                     "').getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()");
        if (centre.size() != 2) return false;
        const bool tapped = os::ui::driver::tapAt(
            web()->convertTo(os::Point{centre[0].get<double>(), centre[1].get<double>()}, nullptr));
        settle();
        return tapped;
    }

    static bool userShown(const Json& state) { return !os::textOf(state, "userId").empty(); }
};

TEST_F(H5ShopEngine, ThePageLearnsWhoPlaysBuysAndHearsThePayment) {
    open(15);
    auto state = pageStateWhen(userShown);
    EXPECT_EQ(state["userId"], core.super_user_id());
    EXPECT_EQ(state["roleId"], "game-role-7");
    EXPECT_THAT(os::textOf(state, "user"), HasSubstr("雪见"));
    EXPECT_EQ(state["index"], "页面 15");
    ASSERT_GE(state["replies"].size(), 2u);
    EXPECT_EQ(state["replies"][0]["action"], "getSuperUserInfo");
    EXPECT_EQ(state["replies"][0]["index"], "15");
    EXPECT_EQ(state["replies"][1]["action"], "goto_index");
    EXPECT_EQ(state["replies"][1]["data"], "15");
    EXPECT_EQ(server.requests("/super-mall/user").size(), 1u) << "the site's server decrypted the user info";

    // A page loaded again asks for the page it shows.
    evaluate("sessionStorage.setItem('index', '7'); location.reload(); null");
    state = pageStateWhen([](const Json& now) { return userShown(now) && now["index"] == "页面 7"; });
    EXPECT_EQ(state["replies"][0]["index"], "7");

    // The buy button: one props order, whose number the platform's order carries, paid by the channel.
    server.clearRequests();
    ASSERT_TRUE(tapControl("buy-h5-60"));
    state = pageStateWhen([](const Json& now) { return !os::textOf(now, "result").empty(); });
    EXPECT_EQ(state["result"], "支付成功");
    const auto placed = server.requests("/neworder/index");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].field("good_id"), "h5-60");
    const auto orders = server.requests("/order/index");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].field("game_order_sn"), os::textOf(placed[0].answer["data"], "order_id"));
    EXPECT_THAT(heard(), Contains(Field(&Heard::name, "paid")));

    // A cancelled payment is a failure to the page. The platform takes one order a second.
    advance(1s);
    channel.answer(tavex::Request::payment, tavex::kPayCancelled);
    ASSERT_TRUE(tapControl("buy-h5-300"));
    state = pageStateWhen([](const Json& now) { return !os::textOf(now, "result").empty(); });
    EXPECT_EQ(state["result"], "支付失败");

    // Back to the game.
    takeIsOpen();
    ASSERT_TRUE(tapControl("back"));
    EXPECT_TRUE(os::runloop::runUntil([&] { return !covers(); })) << "the engine handles a tap in its own time";
    settle();
    EXPECT_THAT(takeIsOpen(), ElementsAre("0"));
    open(7);
    EXPECT_TRUE(covers()) << "the shop may open again";
}

TEST_F(H5ShopEngine, APageOfAnotherSiteIsToldNothingAndBuysNothing) {
    open();
    pageStateWhen(userShown);
    server.clearRequests();
    evaluate("location.href = " + os::jsonText(server.paymentUrl("/super-mall?ostype=1")) + "; null");
    const auto state = pageStateWhen(
        [&](const Json& now) { return web()->url().starts_with(server.paymentUrl()) && now.is_object(); });
    EXPECT_THAT(state["replies"], IsEmpty());
    EXPECT_FALSE(userShown(state));
    ASSERT_TRUE(tapControl("buy-h5-60"));
    props.postOrderNotification("1");
    EXPECT_THAT(pageState()["replies"], IsEmpty());
    EXPECT_EQ(server.requests("/neworder/index").size(), 0u);
    EXPECT_EQ(server.requests("/super-mall/user").size(), 0u);
}

TEST_F(H5ShopEngine, ASiteThatCannotBeReachedUncoversTheGame) {
    server.inject("/super-mall", sandbox::Fault::drop());
    open();
    for (int reload = 0; reload <= KXH5Entity::kMaxReloads && covers(); ++reload)
        advance(KXH5Entity::kReloadPause);
    EXPECT_FALSE(covers());
    EXPECT_FALSE(KXMVProgressView::sharedView()->superview());
    EXPECT_GE(server.requests("/super-mall").size(), static_cast<size_t>(KXH5Entity::kMaxReloads) + 1);
}

TEST_F(H5ShopEngine, AFloodingPageIsAnsweredOnceOrdersOnceAndLeavesTheHeapAsItWas) {
#if defined(__SANITIZE_THREAD__)
    // The thread sanitizer weighs every access of the engine's own threads, even where it reports none,
    // and takes minutes over the engine's handling of a flood.
    GTEST_SKIP() << "too slow under the thread sanitizer";
#endif
    // The engine and the page are under way first, so that the heap's count is theirs too.
    open(15);
    pageStateWhen(userShown);
    ASSERT_TRUE(tapControl("back"));
    ASSERT_TRUE(os::runloop::runUntil([&] { return !covers(); }));
    settle();
    server.clearRequests();

    constexpr size_t kMessages = 5'000;
    server.patchFixture("h5_shop", {{"flood", {{"messages", kMessages}, {"big", 10}, {"pays", 500}, {"loads", 100}}}});
    const auto heapBefore = heapBytesInUse();
    size_t peakGrowth = 0;
    bool flooded = false;
    open(15);
    ASSERT_TRUE(os::runloop::runUntil(
        [&] {
            const auto heap = heapBytesInUse();
            if (heap > heapBefore) peakGrowth = std::max(peakGrowth, heap - heapBefore);
            web()->evaluateScript("window.flooded === true", [&](const Json& value, const auto&) {
                flooded = value == true;
            });
            return flooded;
        },
        std::chrono::seconds(120)));
    const auto state = pageStateWhen(userShown);
    settle();

    EXPECT_EQ(std::ranges::count(state["replies"], "getSuperUserInfo", [](const Json& reply) {
                  return os::textOf(reply, "action");
              }), 1) << "one user info for the load";
    EXPECT_EQ(server.requests("/neworder/index").size(), 1u) << "one order";
    // Ten messages of 1 MiB went by, each read by the bridge and then refused by its size.
    EXPECT_LT(peakGrowth, size_t{64} << 20);
    EXPECT_LT(heapBytesInUse(), heapBefore + (size_t{8} << 20)) << "nothing kept after the flood";
}

class H5ShopPictures : public H5ShopEngine, public WithParamInterface<os::Size> {};

TEST_P(H5ShopPictures, LookLikeTheirReferences) {
    if (IsSkipped() || HasFailure()) return;
    os::ui::Screen::main().setSize(GetParam());
    open(15);
    pageStateWhen(userShown);
    expectPicture("h5-shop");
    tapControl("buy-h5-60");
    pageStateWhen([](const Json& now) { return !os::textOf(now, "result").empty(); });
    expectPicture("h5-shop-paid");
}

INSTANTIATE_TEST_SUITE_P(Screens, H5ShopPictures, ValuesIn(kPictureScreens),
                         [](const auto& info) { return sizeName(info.param); });

}  // namespace
}  // namespace kx::test
