/*
 * Checks the talk between the service site and the app, with the test playing the site: it posts
 * JSON actions to the eventComplete handler and reads the app's answers from the scripts run in
 * the page. An action either gets such an answer or closes the center and asks for a menu, so
 * tests look at the replies, the open state and the recorded menus together. The fixture's helpers
 * come first and serve both layouts. The other tests cover which address is loaded, the progress
 * bar, retries and the day gift.
 */
#include "tests/KXJOYSDK/Gifts/KefuCenterTest.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXKefuCenterCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXH5Entity.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorKefuCenterCell.h"
#include "os/foundation/UserDefaults.h"
#include "os/security/Crypto.h"
#include "os/ui/ProgressBar.h"

namespace kx::test {

using os::Json;

// The layouts have separate page classes, so both are tried; null when neither is shown.
std::shared_ptr<os::web::WebView> KefuCenterTest::web() const {
    if (const auto shown = page<KXKefuCenterCell>()) return shown->wkWebView();
    if (const auto shown = page<KXPorKefuCenterCell>()) return shown->wkWebView();
    return nullptr;
}

std::shared_ptr<os::ui::Button> KefuCenterTest::corner() const {
    const auto shown = page<KXPropsPageCell>();
    return shown ? shown->dayGiftImage() : nullptr;
}

// Settles first, so that answers still on their way are counted. The list covers every reply so
// far, not only those since the last call.
std::vector<Json> KefuCenterTest::replies() {
    settle();
    constexpr std::string_view kCall = "CallbackFromIOS('";
    std::vector<Json> all;
    for (const auto& script : site().evaluatedScripts()) {
        if (!script.starts_with(kCall)) continue;
        // Cuts off the opening call and the two closing characters, a quote and a bracket. With 17
        // characters in front, a script of 23 leaves 23 - 17 - 2 = 4 characters of Base64. Text
        // that does not decode is parsed as empty instead of being left out.
        const auto text = os::security::base64Decode(script.substr(kCall.size(), script.size() - kCall.size() - 2));
        all.push_back(os::parseJson(text.value_or("")));
    }
    return all;
}

// Undoes the layers from the outside in: Base64, then triple DES with the key and vector from the
// settings, then JSON. A step that fails hands empty text to the next.
Json KefuCenterTest::decrypt(const Json& data) const {
    const auto cipher = os::security::base64Decode(os::textOf(data));
    const auto plain = os::security::tripleDesDecrypt(cipher.value_or(""), setting("des_key"), setting("des_iv"));
    return os::parseJson(plain.value_or(""));
}

namespace {

using namespace testing;
using os::foundation::UserDefaults;
using sandbox::Fault;
namespace driver = os::ui::driver;

constexpr char kFlag[] = "KXKMessageCenter";

std::string flag() {
    return os::textOf(UserDefaults::standard().get(kFlag));
}

// Keys come in the object's own order, so where the order is of no interest the test needs an
// unordered matcher.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

class KefuCenter : public KefuCenterTest, public WithParamInterface<bool> {};

TEST_P(KefuCenter, TheBadgesFlagOpensTheNoticePageOnceAndEveryBindLoadsAgain) {
    // Set before opening, as the address is chosen when the page is made. Opening puts the flag
    // back to 0, which is why the page opened later gets the index.
    UserDefaults::standard().set(kFlag, "1");
    open(GetParam(), "22");
    ASSERT_TRUE(web());
    EXPECT_EQ(site().lastRequest().url, server.url("/service/notice"));
    EXPECT_EQ(flag(), "0");
    EXPECT_EQ(server.requests("/service/notice").size(), 1u);
    EXPECT_THAT(driver::texts(), Contains("客服中心"));

    // The page keeps the address it was made with; every bind loads it again.
    reload();
    EXPECT_EQ(server.requests("/service/notice").size(), 2u);
    center().dissmiss();
    open(GetParam(), "22");
    EXPECT_EQ(site().lastRequest().url, server.url("/service/index"));
}

TEST_P(KefuCenter, TheSiteLearnsThePlayerInBase64OfTheThirteenKeysAndTheLogDoesNot) {
    open(GetParam(), "22");
    ASSERT_TRUE(site().postMessage("eventComplete", R"({"action": "webDidLoad"})"));
    const auto all = replies();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(keysOf(all[0]), (std::vector<std::string>{"action", "data"}));
    EXPECT_EQ(all[0]["action"], "getSuperUserInfo");
    // The reply is Base64 around JSON, and its data field is encrypted once more, so the player's
    // fields can be read only after this second step.
    const auto user = decrypt(all[0]["data"]);
    EXPECT_THAT(keysOf(user),
                UnorderedElementsAre("gameId", "platformId", "serviceId", "serviceName", "roleIdPublish", "roleId",
                                     "roleName", "packageName", "devicesInfo", "sdkVersion", "deviceName", "osType",
                                     "systemVersion"));
    EXPECT_EQ(user["roleIdPublish"], role().superrole_id);
    EXPECT_EQ(user["roleId"], role().role_id);
    EXPECT_EQ(user["roleName"], role().role_name);
    EXPECT_EQ(user["devicesInfo"], "device-at-launch");
    // Neither the player's name nor the encrypted data may reach the log.
    for (const auto& line : logLines()) {
        EXPECT_THAT(line, Not(HasSubstr(role().role_name)));
        EXPECT_THAT(line, Not(HasSubstr(os::textOf(all[0]["data"]))));
    }
}

TEST_P(KefuCenter, JumpsCloseTheCenterAndAskForTheirMenu) {
    // The menu number may come as text or as a number. If it is missing or not numeric the menu is
    // 0, and the questionnaire goes to 21 without any data.
    const struct {
        const char* body;
        int64_t menu;
    } cases[] = {
        {R"({"action": "jumpActivities", "data": "6"})", 6},
        {R"({"action": "jumpActivities", "data": 19})", 19},
        {R"({"action": "jumpActivities"})", 0},
        {R"({"action": "jumpActivities", "data": "九"})", 0},
        {R"({"action": "jumpQuestionnaire"})", 21},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        // Each case closes the center, so the next one opens it again with both lists emptied;
        // otherwise earlier jumps would be counted too.
        closeFlags.clear();
        openedMenus.clear();
        open(GetParam(), "22");
        ASSERT_TRUE(site().postMessage("eventComplete", each.body));
        settle();
        EXPECT_FALSE(isOpen());
        EXPECT_THAT(closeFlags, ElementsAre(0));
        EXPECT_THAT(openedMenus, ElementsAre(each.menu));
    }
}

TEST_P(KefuCenter, MessagesFromAnotherOriginOrUnknownChangeNothing) {
    open(GetParam(), "22");
    const auto own = server.url("/service/index");
    const struct {
        const char* what;
        // The cases with a frame carry actions that work from the page itself, so only the origin
        // can be the reason they are ignored. Those without one test the body alone.
        std::optional<std::string> frame;
        const char* body;
    } cases[] = {
        {"a frame of another port", server.paymentUrl("/service/index"), R"({"action": "jumpActivities", "data": "6"})"},
        {"a frame of another scheme", "https" + own.substr(own.find(':')), R"({"action": "webDidLoad"})"},
        {"a frame of another host", "http://localhost.example/service/index", R"({"action": "webDidLoad"})"},
        {"not JSON", std::nullopt, "jumpActivities"},
        {"an unknown action", std::nullopt, R"({"action": "openurl", "data": "6"})"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ASSERT_TRUE(site().postMessage("eventComplete", each.body, each.frame));
        EXPECT_THAT(replies(), IsEmpty());
        EXPECT_TRUE(isOpen());
        EXPECT_THAT(openedMenus, IsEmpty());
    }

    // Once the view has gone to another site, even its own frames' messages count for nothing.
    site().navigate(server.paymentUrl("/service/index"));
    settle();
    ASSERT_EQ(web()->url(), server.paymentUrl("/service/index"));
    // The frame given is still the site's own, so the refusal has to come from the address the
    // view shows now.
    ASSERT_TRUE(site().postMessage("eventComplete", R"({"action": "jumpQuestionnaire"})", own));
    settle();
    EXPECT_TRUE(isOpen());
    EXPECT_THAT(openedMenus, IsEmpty());
}

TEST_P(KefuCenter, TakesMessagesWithinTheH5ShopsBoundsOfSizeAndRate) {
    open(GetParam(), "22");
    // The padding alone is as long as the limit, so the text around it takes the message over. It
    // is valid JSON with a known action, which leaves its size as the only reason for silence.
    const std::string padded = R"({"action": "webDidLoad", "pad": ")" +
                               std::string(KXH5Entity::kMaxMessageBytes, 'x') + R"("})";
    ASSERT_TRUE(site().postMessage("eventComplete", padded));
    EXPECT_THAT(replies(), IsEmpty()) << "an oversized message";

    // Sent with no time between them, and meant to be more than the burst, or the limit would not
    // show.
    for (int i = 0; i < 30; ++i) site().postMessage("eventComplete", R"({"action": "webDidLoad"})");
    EXPECT_EQ(replies().size(), static_cast<size_t>(KXH5Entity::kMessageBurst));
    advance(1s);
    site().postMessage("eventComplete", R"({"action": "webDidLoad"})");
    // Exactly one more than before: the new message gets in, while those dropped earlier are not
    // answered afterwards.
    EXPECT_EQ(replies().size(), static_cast<size_t>(KXH5Entity::kMessageBurst) + 1) << "the rate lets more in";
}

TEST_P(KefuCenter, TheProgressBarFollowsAndFadesOnceLoaded) {
    open(GetParam(), "22");
    // Each layout's page class has its own bar, so the parameter decides which page to ask.
    const auto bar = GetParam() ? page<KXKefuCenterCell>()->progressView() : page<KXPorKefuCenterCell>()->progressView();
    ASSERT_TRUE(bar);
    for (double progress : {0.3, 0.8}) {
        site().setProgress(progress);
        EXPECT_DOUBLE_EQ(bar->progress(), progress);
        EXPECT_EQ(bar->alpha(), 1);
    }
    // At full progress the bar fades out and also goes back to 0, so that it does not keep the old
    // value for another load.
    site().setProgress(1);
    advance(1s);
    EXPECT_EQ(bar->alpha(), 0);
    EXPECT_EQ(bar->progress(), 0);
}

TEST_P(KefuCenter, AnUnreachableSiteIsTriedAgainAfterEachPauseUntilTheCenterCloses) {
    // No count is given, so the later tries fail as well and the pauses can be followed one after
    // another.
    server.inject("/service/index", Fault::drop());
    open(GetParam(), "22");
    const auto tries = [&] { return server.requests("/service/index").size(); };
    auto before = tries();
    // Only a lower bound, as one try may reach the server more than once; for the same reason the
    // loop asks for more requests, not for exactly one more.
    ASSERT_GE(before, 1u);
    for (int pause = 0; pause < 3; ++pause) {
        // Each pause is passed in two halves: nothing may be sent after the first, and a new try
        // has to follow the second.
        advance(KXKefuCenterCell::kRetryPause / 2);
        EXPECT_EQ(tries(), before) << "not before the pause is over";
        advance(KXKefuCenterCell::kRetryPause / 2);
        EXPECT_GT(tries(), before);
        before = tries();
    }
    center().dissmiss();
    // Closing happens while a retry is still due, so waiting three full pauses shows that it was
    // dropped.
    advance(KXKefuCenterCell::kRetryPause * 3);
    EXPECT_EQ(tries(), before);
}

TEST_P(KefuCenter, TheCornerClaimsTheDayGiftOnce) {
    open(GetParam(), "22");
    ASSERT_TRUE(corner());
    EXPECT_TRUE(corner()->isUserInteractionEnabled());
    driver::tap(corner());
    // Comes before the first claim has settled, so it has to be ignored while that one is under
    // way.
    driver::tap(corner());
    settle();
    EXPECT_EQ(server.requests("/getprop/daymenu").size(), 1u);
    EXPECT_EQ(server.requests("/getprop/daymenu")[0].field("menu_id"), "22");
    // The reload shows what the server says now.
    EXPECT_FALSE(corner()->isUserInteractionEnabled());
    EXPECT_TRUE(driver::showsImage(*corner(), "KXJOYSDK.bundle/mall/img_float_giftgeted"));
}

// The parameter is true for landscape, which also gives the tests their readable names.
INSTANTIATE_TEST_SUITE_P(Layouts, KefuCenter, Bool(),
                         [](const auto& info) { return info.param ? "Landscape" : "Portrait"; });

}  // namespace
}  // namespace kx::test
