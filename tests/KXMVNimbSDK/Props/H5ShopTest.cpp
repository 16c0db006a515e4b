/*
 * Drives the H5 shop with a page driver: a test posts messages as the page's script would, then
 * reads back the scripts the shop evaluated in reply. The fixture's helpers come first and serve
 * the web-engine tests too; after them stand an order recorder, builders for page messages and the
 * cases. Control mostly runs from open() through postMessage() to settle(), which lets requests
 * and callbacks finish before their effects are checked. Requests and posted "isopen" values pile
 * up during a test, so a case clears them before it counts afresh.
 */
#include "tests/KXMVNimbSDK/Props/H5ShopTest.h"

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVProgressView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "os/security/Crypto.h"

namespace kx::test {

using os::Json;

// Appends each posted "isopen" value in the order of posting, which lets a test check the sequence
// as well as the values. The observer holds a plain this, so it must not be called once the
// fixture is gone.
H5ShopTest::H5ShopTest() {
    isOpenObserver_ = os::foundation::NotificationCenter::defaultCenter().addObserver(
        KXPROPSOPENPROPSNotification,
        [this](const auto& note) { isOpen_.push_back(os::textOf(note.userInfo, "isopen")); });
}

// Zero stands for the opener that takes no menu number, so openMenuid(0) cannot be reached through
// this helper. Tests that need the state while the page is still loading call the opener
// themselves, because this returns only after settle().
void H5ShopTest::open(int64_t menu) {
    if (menu == 0)
        props.props_openPropsShop();
    else
        props.openMenuid(menu);
    settle();
}

// Both the web view and the cover must be on the game's window; either one left behind or taken
// off alone does not count as covering. The cover may be absent, hence the null check before its
// window is read.
bool H5ShopTest::covers() {
    const auto* window = app.delegateWindow().get();
    return web()->window() == window && shop.coverView() && shop.coverView()->window() == window;
}

// Reads the scripts of the present page, so after a navigation the earlier page's replies are no
// longer in the result. Scripts that are not callback calls are passed over.
std::vector<Json> H5ShopTest::replies() {
    settle();
    constexpr std::string_view kCall = "CallbackFromIOS('";
    std::vector<Json> all;
    for (const auto& script : page().evaluatedScripts()) {
        if (!script.starts_with(kCall)) continue;
        // Cuts the base64 text out of the call: the prefix takes 17 characters and the closing
        // quote and bracket 2, so a script of 27 characters leaves 27 - 17 - 2 = 8.
        const auto text =
            os::security::base64Decode(script.substr(kCall.size(), script.size() - kCall.size() - 2));
        // Text that does not decode is parsed as an empty string instead of being skipped.
        all.push_back(os::parseJson(text.value_or("")));
    }
    return all;
}

// Undoes the two layers in reverse: base64 first, then triple DES with the key and vector from the
// test's settings. A step that fails hands an empty string to the next.
Json H5ShopTest::decrypt(const Json& data) const {
    const auto cipher = os::security::base64Decode(os::textOf(data));
    const auto plain =
        os::security::tripleDesDecrypt(cipher.value_or(""), setting("des_key"), setting("des_iv"));
    return os::parseJson(plain.value_or(""));
}

namespace {

using namespace testing;
using os::web::PageDriver;

/// Stands in for the platform core, which takes the props center's orders.
struct OrderRecorder : KXPropsSDKDelegate {
    // The order arrives as JSON text; it is parsed here so that tests can compare single fields.
    void props_order(const std::string& order) override { orders.push_back(os::parseJson(order)); }
    std::vector<Json> orders;
};

// Builds the text the page posts. Null data leaves the key out altogether: message("webDidLoad")
// gives an object with just the action, while message("webDidLoad", "7") adds "data":"7".
std::string message(const std::string& action, const Json& data = nullptr) {
    Json body = {{"action", action}};
    if (!data.is_null()) body["data"] = data;
    return os::jsonText(body);
}

// The order's details are JSON text inside the message's own JSON text, so they are encoded twice.
// All values are strings, the price and the menu number included.
std::string payAction(const std::string& goodId = "h5-60") {
    return message("pay_action", os::jsonText({{"menuId", "15"},
                                               {"goodId", goodId},
                                               {"goodName", "六十钻石"},
                                               {"money", "6"},
                                               {"remark", "h5-shop"}}));
}

// Keeps the order and any duplicates, so one ElementsAre checks which replies came, how many and
// in what sequence.
std::vector<std::string> actions(const std::vector<Json>& replies) {
    std::vector<std::string> names;
    for (const auto& reply : replies) names.push_back(os::textOf(reply, "action"));
    return names;
}

// The shared base leaves the role report to its subclasses: the web-engine fixture has to switch
// engines before it, while these tests can report at once.
class H5Shop : public H5ShopTest {
protected:
    void SetUp() override { reportRole(); }
};

TEST_F(H5Shop, OpensTheSitesPageOverTheGameForTheLayout) {
    // One round for each layout: landscape must ask for ostype=1, portrait for ostype=2. The
    // second round also shows that the shop can open again after the page's back message.
    for (const auto& [orientation, ostype] : {std::pair(os::ui::Orientation::LandscapeRight, "1"),
                                              std::pair(os::ui::Orientation::Portrait, "2")}) {
        app.setStatusBarOrientation(orientation);
        open();
        EXPECT_EQ(page().lastRequest().url, server.url("/super-mall?ostype=") + ostype);
        EXPECT_EQ(page().lastRequest().cachePolicy, os::web::CachePolicy::reloadIgnoringCache);
        EXPECT_TRUE(covers());
        EXPECT_FALSE(KXMVProgressView::sharedView()->superview()) << "the page has arrived";
        EXPECT_THAT(takeIsOpen(), ElementsAre("1"));
        EXPECT_EQ(tool.isopen(), "1");
        EXPECT_EQ(count("/super-mall"), 1u);

        page().postMessage("eventComplete", message("back_action"));
        settle();
        EXPECT_FALSE(covers());
        EXPECT_THAT(takeIsOpen(), ElementsAre("0"));
        EXPECT_EQ(tool.isopen(), "0");
        EXPECT_EQ(web()->url(), server.url("/super-mall?ostype=") + ostype) << "it keeps its page";
        // Without this the second round would count the first round's load as well and find two.
        server.clearRequests();
    }
}

TEST_F(H5Shop, HandsThePageTheEncryptedUserInfoAndTheIndexOfTheOpeningThenItsOwn) {
    open(15);
    page().postMessage("eventComplete", message("webDidLoad"));
    auto first = replies();
    ASSERT_THAT(actions(first), ElementsAre("getSuperUserInfo", "goto_index"));
    EXPECT_EQ(first[0]["gameId"], setting("game_id"));
    EXPECT_EQ(first[0]["index"], "15");
    EXPECT_EQ(first[1]["data"], "15");
    // The params travel as base64 of a JSON text, unlike the plain index in data.
    EXPECT_EQ(os::parseJson(os::security::base64Decode(os::textOf(first[1]["params"])).value_or("")),
              Json({{"type", "1"}}));

    const auto user = decrypt(first[0]["data"]);
    // The expected platform ids are read from the role model, since they are not the game's own;
    // the role id that the game reported is checked as a literal.
    const auto& role = *props.roleModel();
    EXPECT_EQ(user["userId"], role.super_user_id);
    EXPECT_EQ(user["roleId"], "game-role-7");
    EXPECT_EQ(user["roleIdPublish"], role.superrole_id);
    EXPECT_EQ(user["roleName"], "雪见");
    EXPECT_EQ(user["serviceId"], "12");
    EXPECT_EQ(user["serviceName"], "青龙&一区");
    EXPECT_EQ(user["packageName"], kBundleIdentifier);
    EXPECT_EQ(user["sdkVersion"], "2.4.3");
    EXPECT_EQ(user["osType"], "2");
    EXPECT_EQ(user["devicesInfo"], props.devicesInfo());
    // Passes when the key is absent and also when it has a value; just a key with an empty value
    // fails.
    EXPECT_FALSE(user.contains("platformId") && user["platformId"] == "") << "an empty value is left out";

    // Later loads ask for a page of their own.
    std::vector<Json> later;
    // The first load passes "7", the second passes no data at all. Each round gathers its replies
    // before the next navigation, because replies() sees the present page alone. Two loads with
    // two replies each make four.
    for (const Json& data : {Json("7"), Json(nullptr)}) {
        page().navigate(server.url("/super-mall?ostype=1"));
        settle();
        page().postMessage("eventComplete", message("webDidLoad", data));
        const auto answered = replies();
        later.insert(later.end(), answered.begin(), answered.end());
    }
    ASSERT_EQ(later.size(), 4u);
    EXPECT_EQ(later[0]["index"], "7");
    EXPECT_EQ(later[1]["data"], "7");
    // A load that names no index gets the literal text "(null)" in both replies; it does not fall
    // back to the 15 of the opening.
    EXPECT_EQ(later[2]["index"], "(null)");
    EXPECT_EQ(later[3]["data"], "(null)");

    // The log names the message, and nothing of what it holds.
    EXPECT_THAT(logLines(), Contains("eventComplete  function=eventComplete   action=webDidLoad").Times(3));
}

TEST_F(H5Shop, OrdersOneAtATimeTheNextOnlyAfterTheAnswer) {
    const auto recorder = std::make_shared<OrderRecorder>();
    props.setDelegate(recorder);
    open();
    // Holds back the answer to the first order alone, so the four further taps arrive while it is
    // still pending.
    server.inject("/neworder/index", sandbox::Fault::stall(), 1);
    for (int tap = 0; tap < 5; ++tap) page().postMessage("eventComplete", payAction());
    awaitRequest("/neworder/index");
    EXPECT_EQ(count("/neworder/index"), 1u) << "a double tap is one order";

    server.release();
    settle();
    EXPECT_THAT(recorder->orders, SizeIs(1));
    page().postMessage("eventComplete", payAction("h5-300"));
    settle();
    EXPECT_EQ(count("/neworder/index"), 2u) << "the next, once the first was answered";

    // A refusal, or a request that fails, lets the next one go too.
    server.inject("/neworder/index", sandbox::Fault::refusal("商品已下架"), 1);
    page().postMessage("eventComplete", payAction());
    settle();
    server.inject("/neworder/index", sandbox::Fault::drop(), 1);
    page().postMessage("eventComplete", payAction());
    settle();
    page().postMessage("eventComplete", payAction());
    settle();
    // One request for the five taps, then one each for h5-300, the refusal, the dropped request
    // and the last tap. The refused and the dropped one yield no order, which leaves three for the
    // recorder.
    EXPECT_EQ(count("/neworder/index"), 5u);
    EXPECT_THAT(recorder->orders, SizeIs(3));
}

TEST_F(H5Shop, TakesScriptMessagesUpToTheirSizeAndRate) {
    open(15);
    // Over the size, not even a page load is answered.
    page().postMessage("eventComplete", message("webDidLoad", std::string(KXH5Entity::kMaxMessageBytes, 'x')));
    EXPECT_THAT(replies(), IsEmpty());

    // A flood on a clock that stands still: the burst gets through, then nothing until time passes.
    for (int i = 0; i < 2000; ++i) page().postMessage("eventComplete", message("unknown"));
    page().postMessage("eventComplete", message("back_action"));
    settle();
    EXPECT_TRUE(covers()) << "the back was one message too many";
    // A second on the clock makes room for messages again; the same back message that was just
    // ignored now closes the shop.
    advance(1s);
    page().postMessage("eventComplete", message("back_action"));
    settle();
    EXPECT_FALSE(covers());
    // The oversized message accounts for one line and the ignored tail of the flood for the other,
    // however many messages that tail held.
    EXPECT_THAT(logLines(), Contains("kxsdk: H5商城页面的消息过多或过大，已忽略").Times(2))
        << "once for each stretch";
}

TEST_F(H5Shop, AnswersWebDidLoadOncePerLoad) {
    open(15);
    // Five identical messages from one load earn a single pair of replies. Navigating starts a new
    // load, and with it a new pair.
    for (int i = 0; i < 5; ++i) page().postMessage("eventComplete", message("webDidLoad", "7"));
    EXPECT_THAT(actions(replies()), ElementsAre("getSuperUserInfo", "goto_index"));
    page().navigate(server.url("/super-mall?ostype=1"));
    settle();
    for (int i = 0; i < 5; ++i) page().postMessage("eventComplete", message("webDidLoad", "7"));
    EXPECT_THAT(actions(replies()), ElementsAre("getSuperUserInfo", "goto_index")) << "the new page's";
}

TEST_F(H5Shop, ABuyBecomesOnePropsOrderAndTheOutcomeReachesThePage) {
    const auto recorder = std::make_shared<OrderRecorder>();
    props.setDelegate(recorder);
    open();
    page().postMessage("eventComplete", payAction());
    settle();
    const auto placed = server.requests("/neworder/index");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].field("good_id"), "h5-60");
    EXPECT_EQ(placed[0].field("menu_id"), "15");
    ASSERT_THAT(recorder->orders, SizeIs(1));
    const auto& order = recorder->orders[0];
    // The number from the answer to the shop's order is carried into the platform's order, which
    // ties the two together.
    EXPECT_EQ(order["game_order_sn"], os::textOf(placed[0].answer["data"], "order_id"));
    EXPECT_EQ(order["remark"], os::textOf(placed[0].answer["data"], "remark"));
    EXPECT_EQ(order["good_id"], "h5-60");
    EXPECT_EQ(order["good_name"], "六十钻石");
    EXPECT_EQ(order["money"], "6");
    EXPECT_EQ(order["role_id"], "game-role-7");

    // A refused order reaches nobody.
    server.inject("/neworder/index", sandbox::Fault::refusal("商品已下架"), 1);
    page().postMessage("eventComplete", payAction());
    settle();
    // Still the one order from before: the refusal's text goes to the player, not to the delegate.
    EXPECT_THAT(recorder->orders, SizeIs(1));
    EXPECT_THAT(hudMessages(), Contains("商品已下架"));

    // Each outcome reaches the page once, however often the shop was opened; a cancel is a failure.
    page().postMessage("eventComplete", message("back_action"));
    settle();
    open();
    // The shop has been opened twice by now, so a listener added at each opening would double the
    // replies to six. "1" is a success; "0" and "-1" both reach the page as pay_fail.
    for (const auto outcome : {"1", "0", "-1"}) props.postOrderNotification(outcome);
    EXPECT_THAT(actions(replies()), ElementsAre("pay_success", "pay_fail", "pay_fail"));
}

TEST_F(H5Shop, AnotherSitesPageIsNeitherAnsweredNorOrderedFor) {
    const auto recorder = std::make_shared<OrderRecorder>();
    props.setDelegate(recorder);
    open();
    // A frame of another site inside the shop's page.
    const auto elsewhere = server.paymentUrl("/super-mall?ostype=1");
    // The third argument is the address of the frame that sends, while the web view itself stays
    // on the shop's page. Checking the web view's address alone would let these two messages
    // through.
    page().postMessage("eventComplete", message("webDidLoad"), elsewhere);
    page().postMessage("eventComplete", payAction(), elsewhere);
    EXPECT_THAT(replies(), IsEmpty());

    // The page itself has gone elsewhere.
    page().navigate(elsewhere);
    settle();
    ASSERT_EQ(web()->url(), elsewhere);
    page().postMessage("eventComplete", message("webDidLoad"));
    page().postMessage("eventComplete", payAction());
    // A payment's outcome is pushed without the page asking, so it needs the same check on the
    // page's site as a reply does.
    props.postOrderNotification("1");
    EXPECT_THAT(replies(), IsEmpty());
    EXPECT_EQ(count("/neworder/index"), 0u);
    EXPECT_THAT(recorder->orders, IsEmpty());
    // Four lines for the four posted messages, two from the frame and two from the page that
    // moved.
    EXPECT_THAT(logLines(), Contains("kxsdk: H5商城不应答其他站点的页面").Times(4));
}

TEST_F(H5Shop, AShopThatItsSiteRedirectsIsAnsweredWhereItLands) {
    const auto recorder = std::make_shared<OrderRecorder>();
    props.setDelegate(recorder);
    const auto landing = server.paymentUrl("/super-mall?ostype=1");
    // Redirects a single load, so the next opening in this test lands on the configured address.
    server.inject("/super-mall", sandbox::Fault::answer(sandbox::Response::redirect(landing)), 1);
    open(15);
    ASSERT_EQ(web()->url(), landing);
    page().postMessage("eventComplete", message("webDidLoad"));
    EXPECT_THAT(actions(replies()), ElementsAre("getSuperUserInfo", "goto_index"));
    page().postMessage("eventComplete", payAction());
    settle();
    EXPECT_THAT(recorder->orders, SizeIs(1));

    // A frame of yet another site stays unanswered.
    const auto before = replies().size();
    page().postMessage("eventComplete", message("webDidLoad"), "https://ads.example/frame");
    EXPECT_EQ(replies().size(), before);

    // The next opening whose load is not redirected trusts only the configured site again.
    page().postMessage("eventComplete", message("back_action"));
    settle();
    open();
    ASSERT_EQ(web()->url(), server.url("/super-mall?ostype=1"));
    // The same address as before, but reached by navigation after the load and not by a redirect
    // of it, so it gets no answer.
    page().navigate(landing);
    settle();
    page().postMessage("eventComplete", message("webDidLoad"));
    page().postMessage("eventComplete", payAction());
    settle();
    EXPECT_EQ(replies().size(), 0u);
    EXPECT_THAT(recorder->orders, SizeIs(1));
}

TEST_F(H5Shop, IgnoresWhatIsNoJsonTextOfAnObject) {
    open();
    // In turn: an object instead of its text, a text that is not JSON, JSON text of an array,
    // null, and a proper message with an unknown action.
    for (const Json& body : {Json({{"action", "webDidLoad"}}), Json("webDidLoad"), Json("[1]"), Json(nullptr),
                             Json(message("unknown"))})
        page().postMessage("eventComplete", body);
    page().postMessage("otherHandler", message("webDidLoad"));
    EXPECT_THAT(replies(), IsEmpty());
    EXPECT_TRUE(covers());
}

TEST_F(H5Shop, ReloadsAPageThatFailsAFewTimesThenUncoversTheGame) {
    // Each load hangs until the test fails it, as a network that is down would.
    server.inject("/super-mall", sandbox::Fault::stall());
    // Takes one failed load through its reload: the pending load fails, the pause passes on the
    // clock, and the reload's request arrives. The argument is the total number of requests
    // expected by then, so the first failure passes 2.
    const auto failAndWait = [&](size_t loads) {
        EXPECT_TRUE(page().failProvisionalLoad(os::net::Error::cannotConnect));
        clock.advance(KXH5Entity::kReloadPause);
        awaitRequest("/super-mall", loads);
        os::runloop::drain();
        EXPECT_TRUE(covers());
        EXPECT_TRUE(KXMVProgressView::sharedView()->superview()) << "the overlay stays while it reloads";
    };
    // Calls the opener directly because open() would settle, and this load is meant to hang.
    props.props_openPropsShop();
    awaitRequest("/super-mall");
    failAndWait(2);
    // The fault is lifted first, then the held request is let go, so later loads are served
    // normally too.
    server.restore("/super-mall");
    server.release("/super-mall");
    settle();
    EXPECT_EQ(count("/super-mall"), 2u);
    EXPECT_TRUE(covers()) << "the reload brought the page";
    EXPECT_FALSE(KXMVProgressView::sharedView()->superview());
    page().postMessage("eventComplete", message("back_action"));
    settle();
    server.clearRequests();
    takeIsOpen();

    // Past the bound the shop gives up, uncovers the game and frees its opener.
    server.inject("/super-mall", sandbox::Fault::stall());
    props.props_openPropsShop();
    awaitRequest("/super-mall");
    // The first load is request 1, so reload 1 waits for request 2 and the loop ends with
    // kMaxReloads + 1 requests.
    for (int reload = 1; reload <= KXH5Entity::kMaxReloads; ++reload)
        failAndWait(static_cast<size_t>(reload) + 1);
    // Taken right before the last failure, so the difference below covers the message for giving
    // up and nothing from the reloads.
    const auto messages = hudMessages().size();
    page().failProvisionalLoad(os::net::Error::cannotConnect);
    // Lets one more pause pass, which would bring out a further reload if one were still
    // scheduled.
    clock.advance(KXH5Entity::kReloadPause);
    os::runloop::drain();
    EXPECT_EQ(count("/super-mall"), static_cast<size_t>(KXH5Entity::kMaxReloads) + 1);
    EXPECT_FALSE(covers());
    EXPECT_FALSE(KXMVProgressView::sharedView()->superview());
    EXPECT_THAT(takeIsOpen(), ElementsAre("1", "0"));
    EXPECT_EQ(hudMessages().size(), messages + 1) << "the player is told why";
    server.restore("/super-mall");
    server.release("/super-mall");
    open(7);
    EXPECT_TRUE(covers());
}

TEST_F(H5Shop, ALogoutClosesTheShopAndFreesItsOpener) {
    open();
    // The page posts no back message here; the logout alone has to take the shop down and let a
    // later request through.
    core.kxmv_logout();
    settle();
    EXPECT_FALSE(covers());
    reportRole();
    open(15);
    EXPECT_TRUE(covers());
}

TEST_F(H5Shop, WithoutTheSitesAddressNothingOpensAndTheLogSaysWhy) {
    configure({{"h5_shop_url", nullptr}});
    // Starts empty so that a callback that never ran can be told apart from one that reported
    // false.
    std::optional<bool> opened;
    props.openMenuid(15, [&](bool shown) { opened = shown; });
    settle();
    EXPECT_EQ(opened, false) << "the pop-up queue must not wait for it";
    EXPECT_FALSE(covers());
    EXPECT_THAT(takeIsOpen(), IsEmpty());
    EXPECT_THAT(logLines(), Contains(HasSubstr("h5_shop_url")));
    // The address is looked up again at the next opening, so restoring it is enough and no new
    // launch is needed.
    configure({{"h5_shop_url", server.url()}});
    open();
    EXPECT_TRUE(covers());
}

}  // namespace
}  // namespace kx::test
