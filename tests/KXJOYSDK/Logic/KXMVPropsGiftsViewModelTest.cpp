/*
 * Sends the requests of KXMVPropsGiftsViewModel to a sandbox server and checks what the server
 * received and which blocks were called, with what value and on which queue. One table of
 * operations feeds two parameterised tests: the first expects an accepted answer, the second takes
 * the same row through faults, a time-out, a refusal and data of the wrong kind. The later tests
 * cover what a row cannot express, such as state kept between calls and results joined from two
 * requests. Routes and faults outlast a single call unless limited, so their order within a test
 * matters.
 */
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"

#include "KXJOYSDK/MVLibs/Main/Logic/KXEventHandleViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXResourcesPropsModel.h"
#include "os/device/Device.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/UserDefaults.h"
#include "os/ui/Screen.h"
#include "os/ui/System.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"

namespace kx::test {
namespace {

using os::Json;
using sandbox::Fault;
using sandbox::Response;
using testing::ElementsAre;
using testing::IsEmpty;
using Client = KXMVPropsGiftsViewModel;

// Compares by containment, so an expectation names only the fields it cares about. The argument is
// converted to Json first, which lets the same matcher take a recorded call and the field map of a
// request.
MATCHER_P(Includes, expected, expected.dump()) {
    const Json actual(arg);
    *result_listener << actual.dump();
    return includes(actual, expected);
}

// How an operation travels, which also decides what the tests read back. A get is answered on the
// main queue and the other forms on the answer queue. The signed_ form carries menu_id and good_id
// on top of the fields of shortSigned, and encrypted requests are read through request.json()
// instead of the form fields.
enum class Form { get, signed_, shortSigned, encrypted };

/// What a refused answer leads to.
enum class OnRefusal { nothing, hud, failureMsg, successAnswer, failureAnswer };
/// What "data" an accepted answer carries, which decides what a wrong one is.
enum class Data { object, list, array, text, whole };

// One row of the table. Rows are aggregates, so a member near the end can be set only by spelling
// out those before it: ShopLoopgift repeats OnRefusal::nothing and its data kind just to reach
// prepare.
struct Operation {
    const char* name;
    std::string path;
    Form form;
    Json fields;  ///< what the server received, at least
    std::function<void(PropsClientTest&, Client&)> send;
    Json accepted;  ///< the call that the fixtures' answer gives
    // When false, a server error, a dropped connection or a time-out is expected to call no block
    // at all, even though the row does pass a failure block.
    bool reportsFailure = true;
    OnRefusal onRefusal = OnRefusal::nothing;
    // Picks the substitute payloads that count as wrong for this row. Rows marked whole skip those
    // checks.
    Data data = Data::object;
    // Run by the accepting test only, before it sends; the fault test does not call it.
    std::function<void(sandbox::Sandbox&)> prepare = {};
};

// Supplies the test name suffix through PrintToStringParamName, so the names in the table must be
// unique and made of letters, digits and underscores.
void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

// These constants must stay above kOperations. Namespace-scope objects of one source file are
// initialised from top to bottom, and the table copies kFirstStage while it is being built.
const KXJSuperRoleModel kRole = PropsClientTest::role();
// The sandbox's three stages answered in full.
const std::string kFirstStage =
    R"([{"questionId":"1","answer":["一周以内"]},{"questionId":"2","answer":["副本"]},{"questionId":"3","answer":["多出活动"]}])";
// The stages are JSON kept as text because the answers travel as one string field inside the
// request, and the table compares that string as it is.
const std::string kSecondStage = R"([{"questionId":"4","answer":["晚上"]},{"questionId":"5","answer":["新地图"]}])";
const std::string kThirdStage =
    R"([{"questionId":"6","answer":["张三"]},{"questionId":"7","answer":["13800000000"]},{"questionId":"8","answer":["北京"]}])";

// Builds the record expected for one call of the success block. The default queue suits the forms
// that are posted; get rows pass "main". A null value tells the accepting test to check only the
// block and the queue.
Json successCall(Json value, const char* queue = "answer") {
    return PropsClientTest::call("success", std::move(value), queue);
}

Json failureCall(Json value, const char* queue = "answer") {
    return PropsClientTest::call("failure", std::move(value), queue);
}

// Sets the status of the fourth step, index 3, to 1. The array is copied, edited and written back
// whole, so the other steps keep the values of the fixture.
void claimableDeluxeStep(sandbox::Sandbox& server) {
    auto steps = server.fixture("props_shop")["gift"];
    steps[3]["gift_status"] = 1;
    server.patchFixture("props_shop", {{"gift", steps}});
}

// Fills in the id alone. In the ClaimRow and MallOrder rows "111" is then expected as both good_id
// and remarks, so both have to come from this one member.
RPList row(std::string id) {
    RPList row;
    row.ID = std::move(id);
    return row;
}

// The claim turns this row into request fields: menuId "31" is sent as funcType "31", and the item
// as JSON text. Members left unset here still appear in that text with their defaults, such as
// "bind":0 and "desc":"".
KXMVShopGiftModel comebackRow() {
    KXMVShopGiftModel row;
    row.menuId = "31";
    row.itemArray = std::vector<Items>{{.amount = 100, .mid = "3001", .name = "金币"}};
    return row;
}

// Wraps the statements in a lambda without captures, whose parameters t and c the macros OK and KO
// and the rows rely on. It is variadic because the statements contain commas within braces, which
// the preprocessor would otherwise take as argument separators.
#define SEND(...) [](PropsClientTest& t, Client& c) { __VA_ARGS__; }
#define OK t.block<Json>("success")
#define KO t.failure()

// The expected fields show how arguments are translated. The edition argument counts from zero: 1
// in SeasonPass is sent as editionNumber "2", and 0 in SeasonPassBought as "1". An editionNumber
// given inside the parameters is sent as it stands. In those parameters receive "1" with a good_id
// leads to sendProp, while receive 2 leads to sendPropAll with an empty goodId.
const Operation kOperations[] = {
    {"MenuData",
     "/newmenu/index",
     Form::get,
     {{"game_id", "1001"},
      {"server_id", "1"},
      {"role_id", "500001"},
      {"menu_id", "12"},
      {"super_user_id", "100001"}},
     SEND(c.loadMenuDataWithDic({{"game_id", "1001"},
                                 {"server_id", "1"},
                                 {"role_id", "500001"},
                                 {"menu_id", "12"},
                                 {"super_user_id", "100001"}},
                                t.block<Client::MDict>("success"), KO)),
     successCall(Json::array({"12"}), "main")},
    {"RedDots",
     "/boot/redlist",
     Form::get,
     {{"game_id", "1001"}, {"role_id", "500001"}, {"server_id", "1"}, {"player_id", "r-1"}},
     SEND(c.getBootRedlistStatusWithInfoModel(kRole, t.block<std::vector<KXRedlistItem>>("success"), KO)),
     successCall(nullptr, "main"),
     true,
     OnRefusal::nothing,
     Data::list},
    {"ShopCoins",
     "/shop/coins",
     Form::shortSigned,
     {{"remarks", "1"}},
     SEND(c.getShopCoinsWithUserInfo(kRole, OK, KO)),
     successCall({{"coins", 100}}),
     false},
    {"ShopSignin",
     "/shop/signin",
     Form::shortSigned,
     {{"remarks", "1"}},
     SEND(c.shopSigninWithUserInfo(kRole, OK, KO)),
     successCall({{"coins", 110}}),
     false,
     OnRefusal::nothing,
     Data::whole},
    {"ShopLoopgift",
     "/shop/loopgift",
     Form::signed_,
     {{"menu_id", "96"}, {"good_id", "1"}, {"remarks", "1"}},
     SEND(c.shopLoopgiftWithUserInfo(kRole, OK, KO)),
     successCall({{"list", {{{"name", "金币"}}}}}),
     false,
     OnRefusal::nothing,
     Data::whole,
     claimableDeluxeStep},
    {"ShopGiftList",
     "/shop/gift",
     Form::shortSigned,
     {{"remarks", "1"}},
     SEND(c.getShopGiftListWithUserInfo(kRole, t.block<std::vector<KXMVShopGiftModel>>("success"), KO)),
     successCall({{{"id", "801"}, {"coins", "60"}}, {{"id", "802"}}}),
     false,
     OnRefusal::nothing,
     Data::array},
    {"ShopExchange",
     "/shop/exchange",
     Form::signed_,
     {{"menu_id", "97"}, {"good_id", "801"}, {"remarks", "1"}},
     SEND(c.shopExchangeWithUserInfo(kRole, "801", OK, KO)),
     successCall({{"coins", 40}}),
     false,
     OnRefusal::hud,
     Data::whole},
    {"DayGift",
     "/getprop/daymenu",
     Form::signed_,
     {{"menu_id", "12"}, {"good_id", "1"}, {"remarks", "1"}},
     SEND(c.dayGiftImageGetByMenuID("12", kRole, t.block<std::vector<Items>>("success"), KO)),
     successCall({{{"name", "金币"}, {"amount", 50}}, {{"name", "宝石"}}}),
     true,
     OnRefusal::nothing,
     Data::list},
    {"Claim",
     "/getprop/privilege",
     Form::signed_,
     {{"menu_id", "3"}, {"good_id", "31"}, {"remarks", "31"}},
     SEND(c.getpropWithMenuID("3", "31", "31", kRole, "/getprop/privilege", OK, KO)),
     successCall({{"list", {{{"mid", "3001"}}}}})},
    {"ClaimRow",
     "/getprop/infinite",
     Form::signed_,
     {{"menu_id", "11"}, {"good_id", "111"}, {"remarks", "111"}},
     SEND(c.getpropInfiniteWithMenuID("11", kRole, row("111"), "/getprop/infinite", OK, KO)),
     successCall(Json::object())},
    {"LuckyCardGuess",
     "/getprop/luckflop",
     Form::signed_,
     {{"menu_id", "19"}, {"good_id", "1"}, {"remarks", "2"}},
     SEND(c.luckFlopGetByRemark("2", kRole, OK, KO)),
     successCall({{"code", 200}, {"data", {{"progress", 1}}}}),
     true,
     OnRefusal::successAnswer,
     Data::whole},
    {"LuckyCardTokens",
     "/luckflop/get",
     Form::signed_,
     {{"menu_id", "19"}, {"good_id", "30"}, {"remarks", "1"}},
     SEND(c.getLuckflopWithMenuID("19", "30", "1", kRole, OK, KO)),
     successCall({{"code", 200}}),
     true,
     OnRefusal::nothing,
     Data::whole},
    {"RechargeChances",
     "/infinitebrush/getall",
     Form::signed_,
     {{"menu_id", "20"}, {"good_id", "1"}, {"remarks", "1"}},
     SEND(c.getAllInfinitebrushWithMenuID("20", "1", "1", kRole, OK, KO)),
     successCall({{"code", 200}, {"data", {{"nums", 3}}}}),
     true,
     OnRefusal::nothing,
     Data::whole},
    {"RechargeStart",
     "/infinitebrush/start",
     Form::signed_,
     {{"menu_id", "20"}, {"good_id", "1"}, {"remarks", "1"}},
     SEND(c.infinitebrushStartWithRemark("1", kRole, "/infinitebrush/start", OK, t.block<Json>("failure"))),
     successCall({{"code", 200}}),
     true,
     OnRefusal::failureAnswer,
     Data::whole},
    {"Order",
     "/neworder/index",
     Form::signed_,
     {{"menu_id", "3"}, {"good_id", "31"}, {"remarks", "r"}},
     SEND(c.commonChargeWithMenuID("3", "31", "r", kRole, OK, KO)),
     successCall({{"order_id", "700001"}, {"remark", "props-700001"}}),
     true,
     OnRefusal::hud},
    {"MallOrder",
     "/neworder/index",
     Form::signed_,
     {{"menu_id", "11"}, {"good_id", "111"}, {"remarks", "111"}},
     SEND(c.postInfiniteOrderMenuID("11", row("111"), kRole, OK, KO)),
     successCall({{"order_id", "700001"}})},
    {"Questionnaire",
     "/api/v1/question/list",
     Form::encrypted,
     {{"superUserId", "100001"},
      {"gameId", "1001"},
      {"roleId", "500001"},
      {"playerId", "r-1"},
      {"roleName", "云游侠"}},
     SEND(c.getQuestionAireWithInfoModel(kRole, t.block<KXMVQuestionAireModel>("success"), KO)),
     successCall(
         {{"themeId", "1"},
          {"questionGiftList", {{{"name", "宝石"}, {"amount", "10"}}}},
          {"list",
           {{{"options", {{{"content", "一周以内"}, {"isSelected", false}}, {{"content", "一个月以上"}}}}},
            {{"options", Json(std::vector<Json>(20, Json::object()))}},
            {{"options", Json::array()}}}}})},
    {"QuestionGifts",
     "/api/v1/question/questionGift/list",
     Form::encrypted,
     {{"gameId", "1001"}, {"themeId", "1"}},
     SEND(c.getQuestionGiftListWithThemeId("1", t.block<std::vector<QuestionGift>>("success"), KO)),
     successCall({{{"name", "宝石"}}}),
     true,
     OnRefusal::nothing,
     Data::array},
    {"SubmitAnswers",
     "/api/v1/question/answer/select/1",
     Form::encrypted,
     {{"themeId", "1"},
      {"answers", kFirstStage},
      {"superUserId", "100001"},
      {"roleId", "500001"},
      {"playerId", "r-1"},
      {"roleName", "云游侠"},
      {"gameId", "1001"},
      {"platformId", "40061"},
      {"serviceId", "1"}},
     SEND(c.submitQuestionAireWithInfoModel(kRole,
                                            {{"themeId", "1"}, {"steps", 1}, {"answers", kFirstStage}},
                                            t.block<KXMVQuestionAireModel>("success"), KO)),
     successCall(
         {{"steps", "2"},
          {"list",
           {{{"options", {{{"content", "白天"}}, Json::object(), Json::object()}}}, Json::object()}}})},
    {"PrivilegeOrder", "/api/v1/privileges/api/findPrivilege4/1001/500001", Form::get, Json::object(),
     SEND(c.findPrivilege4WithInfoModel(kRole, t.block<std::string>("success"), KO)),
     successCall("144,141,143,142,145,146", "main"), true, OnRefusal::nothing, Data::text},
    {"SeasonPass",
     "/api/v1/privileges/warOrder/list",
     Form::encrypted,
     {{"roleId", "500001"}, {"gameId", "1001"}, {"serviceId", "1"}, {"editionNumber", "2"}},
     SEND(c.findWarOrderListWithInfoModel(kRole, 1, t.block<KXMVWarOrderModel>("success"), KO)),
     successCall({{"title", "第二季战令"}, {"role_id", "500001"}})},
    {"SeasonPassClaim",
     "/api/v1/privileges/warOrder/sendProp",
     Form::encrypted,
     {{"funcType", "23"},
      {"goodId", "23011"},
      {"gameId", "1001"},
      {"roleName", "云游侠"},
      {"serviceId", "1"},
      {"superUserId", "100001"},
      {"playerId", "r-1"},
      {"roleId", "500001"},
      {"platformId", "40061"},
      {"editionNumber", "1"}},
     SEND(c.sendPropWarOrderWithInfoModel(
         kRole, {{"receive", "1"}, {"good_id", "23011"}, {"editionNumber", "1"}}, OK, KO)),
     successCall({{"sent", 1}})},
    {"SeasonPassClaimAll",
     "/api/v1/privileges/warOrder/sendPropAll",
     Form::encrypted,
     {{"funcType", "23"}, {"goodId", ""}, {"editionNumber", "1"}},
     SEND(c.sendPropWarOrderWithInfoModel(kRole, {{"receive", 2}, {"editionNumber", 1}}, OK, KO)),
     // The open normal rewards of the first edition; its pass is not bought.
     successCall({{"sent", 4}})},
    {"SeasonPassBought",
     "/api/v1/privileges/warOrder/isBuy",
     Form::encrypted,
     {{"roleId", "500001"}, {"gameId", "1001"}, {"serviceId", "1"}, {"editionNumber", "1"}},
     SEND(c.toBuyWarOrderWithInfoModel(kRole, 0, OK, KO)),
     successCall({{"is_buy", "0"}})},
    {"SeasonPassOrder",
     "/api/v1/privileges/warOrder/creat/order",
     Form::encrypted,
     {{"menuId", "23"}, {"goodId", "2301"}, {"editionNumber", "1"}, {"platformId", "40061"}},
     SEND(c.warOrderCreateOrderWithInfoModel(kRole, {{"good_id", "2301"}, {"editionNumber", "1"}}, OK, KO)),
     successCall({{"order_id", "700001"}})},
    {"Recommendations",
     "/api/v1/gameRecommend/findGameRecommendList",
     Form::encrypted,
     {{"gameId", "1001"}, {"platformId", "40061"}, {"userId", "100001"}},
     SEND(c.getShopListWithUserInfo(kRole, t.block<std::vector<KXMVGameRecommendListModel>>("success"), KO)),
     successCall({{{"sectionTitle", "新游预告"},
                   {"secondTitle", "新游首发"},
                   {"voucherList", {{{"id", "2001"}}, {{"id", "2005"}}, {{"id", "2002"}, {"lanIsYugaoShoufa", true}}}}},
                  {{"sectionTitle", "精品推荐"}, {"sectionType", 2}}})},
    {"Booking",
     "/api/v1/download/bookingGameLog/insert",
     Form::encrypted,
     {{"currentGameId", "1001"},
      {"gameId", "2001"},
      {"platformId", "40061"},
      {"userId", "100001"},
      {"openTime", "2027-01-15"},
      {"gameName", "星海远征"},
      {"gameIcon", "i/g1.png"}},
     SEND(KXMVVoucherListModel game; game.ID = "2001"; game.openTime = "2027-01-15";
          game.gameName = "星海远征"; game.gameBigIcon = "i/g1.png";
          c.recommendAppointmentWithUserInfo(kRole, game, OK, KO)),
     successCall({{"gameId", "2001"}})},
    {"ComebackClaim",
     "/SendItems/sendProp",
     Form::encrypted,
     {{"gameId", "1001"},
      {"roleId", "500001"},
      {"roleName", "云游侠"},
      {"serviceId", "1"},
      {"funcType", "31"},
      {"item", R"([{"amount":100,"bind":0,"desc":"","icon":"","mid":"3001","name":"金币","type":0}])"},
      {"platformId", "40061"},
      {"superUserId", "10000001"}},
     SEND(c.drawZuliWithUserInfo(kRole, comebackRow(), OK, KO)),
     successCall(Json::array()),
     false,
     OnRefusal::hud,
     Data::whole},
};

#undef SEND
#undef OK
#undef KO

// Runs one table row per test with a client of its own. The fixture holds the client for the whole
// test, because a pending request does not keep it alive.
class PropsGiftsOperations : public PropsClientTest, public testing::WithParamInterface<Operation> {
protected:
    std::shared_ptr<Client> client = std::make_shared<Client>();

    // Sends the row's request and returns the calls it led to. It cannot be used for a stalled
    // request, where the clock has to move between the sending and the taking of the calls.
    std::vector<Json> send() {
        GetParam().send(*this, *client);
        return takeCalls();
    }

    /// The calls and HUD texts that this answer gives, with the HUD texts from before forgotten.
    std::pair<std::vector<Json>, std::vector<std::string>> outcomeOf(Response answer) {
        server.route(GetParam().path, std::move(answer));
        // HUD texts pile up over a test, so only those after this position belong to the new
        // answer. A count is kept instead of an iterator because the list may reallocate as texts
        // are added.
        const auto before = hudMessages().size();
        auto calls = send();
        const auto& texts = hudMessages();
        return {calls, {texts.begin() + static_cast<ptrdiff_t>(before), texts.end()}};
    }

    const char* queue() const { return GetParam().form == Form::get ? "main" : "answer"; }
};

INSTANTIATE_TEST_SUITE_P(, PropsGiftsOperations, testing::ValuesIn(kOperations),
                         testing::PrintToStringParamName());

// Checks the request from the server's side first, then the single call that the client makes of
// the answer.
TEST_P(PropsGiftsOperations, SendsWhatTheServerVerifiesAndAnswersOnItsQueue) {
    const auto& operation = GetParam();
    if (operation.prepare) operation.prepare(server);
    const auto calls = send();

    const auto request = lastRequest(operation.path);
    EXPECT_EQ(request.method, operation.form == Form::get ? "GET" : "POST");
    // The reply is read as the server recorded it. A code of 200 means that the server accepted
    // the request, which the client's calls alone would not show for rows that stay silent on
    // failure.
    EXPECT_EQ(os::textOf(request.answer, "code"), "200") << request.answer.dump();
    const auto received = operation.form == Form::encrypted ? request.json() : Json(request.fields);
    EXPECT_THAT(received, Includes(operation.fields));
    // The names must match exactly, so an additional field fails as surely as a missing one: ten
    // names for shortSigned and twelve for signed_.
    if (operation.form == Form::signed_ || operation.form == Form::shortSigned) {
        std::vector<std::string> names;
        for (const auto& [name, value] : request.fields) names.push_back(name);
        std::vector<std::string> expected = {"game_id", "platform_id",  "player_id", "random",
                                             "remarks", "role_id",      "role_name", "server_id",
                                             "sign",    "super_user_id"};
        if (operation.form == Form::signed_) expected.insert(expected.end(), {"menu_id", "good_id"});
        // menu_id and good_id were appended at the end, and vectors compare by position, so they
        // have to be sorted in among the others.
        std::ranges::sort(expected);
        EXPECT_EQ(names, expected);
        EXPECT_THAT(request.fields,
                    Includes(Json{{"role_id", "500001"}, {"player_id", "r-1"}, {"server_id", "1"}}));
    }
    // Has to be an assertion that stops the test, as calls[0] is read right after it.
    ASSERT_EQ(calls.size(), 1u) << testing::PrintToString(calls);
    // A row without an expected value, such as RedDots, still has its block and queue checked.
    if (operation.accepted["value"].is_null()) {
        EXPECT_EQ(calls[0]["block"], operation.accepted["block"]);
        EXPECT_EQ(calls[0]["queue"], operation.accepted["queue"]);
    } else {
        EXPECT_THAT(calls[0], Includes(operation.accepted));
    }
}

// Walks one row through the ways a request can go wrong, and each time compares the complete list
// of calls, so a second or late call fails too.
TEST_P(PropsGiftsOperations, ReachesTheOutcomeOfEachFaultAndNothingElse) {
    const auto& operation = GetParam();
    const bool post = operation.form != Form::get;
    // Gives the calls expected when no usable answer arrives. MenuData gets one failure with the
    // text on the main queue, whereas ShopCoins, which does not report failures, gets an empty
    // list.
    const auto failed = [&](const char* text) {
        std::vector<Json> calls;
        if (operation.onRefusal == OnRefusal::failureAnswer)
            calls = {failureCall(text, queue())};
        else if (operation.reportsFailure)
            calls = {failureCall(text, queue())};
        return calls;
    };
    const std::tuple<const char*, Fault, std::vector<Json>> faults[] = {
        {"500", Fault::status(500), failed("服务器异常！")},
        {"dropped", Fault::drop(), failed("连接丢失，请稍后重试！")},
    };
    for (const auto& [name, fault, calls] : faults) {
        server.inject(operation.path, fault);
        EXPECT_EQ(send(), calls) << name;
        // The fault would otherwise stay in force for the next round and for the stalled request
        // below.
        server.restore(operation.path);
    }

    server.inject(operation.path, Fault::stall(), 1);
    // The faults above have already left requests on this path, so the wait has to be for one more
    // than those. Waiting for just any request would end before the new one had arrived.
    const auto sent = server.requests(operation.path).size();
    // Calls the row directly because send() would go on to collect calls, and none can come before
    // the clock has moved.
    operation.send(*this, *client);
    awaitRequest(operation.path, sent + 1);
    clock.advance(10s);
    // The held answer is let go after the time-out but before the calls are taken. If it still
    // reached the client, it would show up as a call beyond the expected time-out failure.
    server.release();
    EXPECT_EQ(takeCalls(), failed("网络请求超时，请稍后重试！")) << "time-out";

    // A refusal and an answer that is no JSON.
    const auto refusal = Response::refusal("不行");
    // Gives the calls expected for an answer that arrives but is not accepted. LuckyCardGuess gets
    // the refused answer through its success block, but nothing when the answer is no JSON,
    // because null is not an object. RechargeStart gets the answer through its failure block in
    // both cases, as null in the second. The default is silence, whatever reportsFailure says.
    const auto refused = [&](const Json& answer, const std::string& msg) -> std::vector<Json> {
        switch (operation.onRefusal) {
            case OnRefusal::failureMsg:
                return {failureCall(msg, queue())};
            case OnRefusal::successAnswer:
                return answer.is_object() ? std::vector{successCall(answer, queue())} : std::vector<Json>{};
            case OnRefusal::failureAnswer:
                return {failureCall(answer, queue())};
            default:
                return {};
        }
    };
    using Texts = std::vector<std::string>;
    // Two sources can show the same text: the network layer for posted forms, and the operation
    // itself for rows marked hud. A refusal therefore gives Order the text twice, ShopCoins once
    // and MenuData, a get, not at all. An answer that is no JSON has no message, so nothing is
    // shown.
    const auto hud = [&](const std::string& msg, bool layerShows) {
        Texts texts;
        if (post && layerShows) texts.push_back(msg);
        if (operation.onRefusal == OnRefusal::hud && !msg.empty()) texts.push_back(msg);
        return texts;
    };
    EXPECT_EQ(outcomeOf(refusal), std::pair(refused(os::parseJson(refusal.body), "不行"), hud("不行", true)))
        << "400";
    EXPECT_EQ(outcomeOf(Response::html("<html>Down</html>")), std::pair(refused(nullptr, ""), Texts{}))
        << "not JSON";

    // Accepted data of another kind reads as empty, and an empty answer is a success; only an empty daily
    // gift calls nothing. (An empty questionnaire has no theme, whose gifts the server then refuses.)
    if (std::string_view(operation.name) == "Questionnaire") return;
    // Expects one success on the row's queue and no HUD text, without looking at the value. The
    // daily gift is told apart by its path and must call neither block.
    const auto readAsEmpty = [&](const Json& answer, const char* what) {
        const auto [calls, texts] = outcomeOf(Response::json(answer));
        EXPECT_EQ(texts, Texts{}) << what;
        if (operation.path == "/getprop/daymenu") {
            EXPECT_EQ(calls, std::vector<Json>{}) << what;
            return;
        }
        ASSERT_EQ(calls.size(), 1u) << what;
        EXPECT_EQ(calls[0]["block"], "success") << what << calls[0];
        EXPECT_EQ(calls[0]["queue"], queue()) << what << calls[0];
    };
    // The payloads are an object, a filled and an empty array, a text and a number. Those of the
    // row's own kind are skipped: an object row is tried with the other four, and an array row
    // with three. For a text row the number is skipped as well, since it can be read as text.
    for (const Json& wrong : {Json{{"ids", 1}}, Json{1, 2}, Json::array(), Json("text"), Json(7)}) {
        if (operation.data == Data::whole) break;
        const bool ofItsKind = (operation.data == Data::object || operation.data == Data::list)
                                   ? wrong.is_object()
                               : operation.data == Data::array ? wrong.is_array()
                                                               : wrong.is_string() || wrong.is_number();
        if (ofItsKind) continue;
        readAsEmpty({{"code", 200}, {"msg", ""}, {"data", wrong}}, "wrong type");
    }
    // Here "data" is the expected object and the error sits one level deeper, in "list". The code
    // is the text "200" instead of a number and must still count as a success.
    if (operation.data == Data::list && operation.path != "/getprop/daymenu")
        readAsEmpty({{"code", "200"}, {"data", {{"list", "not a list"}}}}, "a text for a list");
}

// Lists answered empty

struct EmptyList {
    // One case of an answer without entries; an empty calls member means that no block may be
    // called.
    const char* name;
    std::string path;
    Json data;
    std::function<void(PropsClientTest&, Client&)> send;
    std::vector<Json> calls;
};

// Each case sets its own route and takes its calls before the next one begins, which is why they
// can share a client.
TEST_F(PropsClientTest, EmptyListsReachThePagesAsThePartsSay) {
    auto client = std::make_shared<Client>();
    const EmptyList cases[] = {
        {"red dots without a list",
         "/boot/redlist",
         Json::object(),
         [](auto& t, auto& c) {
             // The lambda's parameters are auto, so t has a dependent type and the word template
             // is needed before block<...>. The empty braces stand for no failure block.
             c.getBootRedlistStatusWithInfoModel(kRole,
                                                 t.template block<std::vector<KXRedlistItem>>("success"), {});
         },
         {successCall(Json::array(), "main")}},
        {"a daily gift of nothing",
         "/getprop/daymenu",
         {{"list", Json::array()}},
         [](auto& t, auto& c) {
             // A failure block is passed too, so the empty expectation shows that a gift list
             // without items calls neither block.
             c.dayGiftImageGetByMenuID("3", kRole, t.template block<std::vector<Items>>("success"),
                                       t.failure());
         },
         {}},
        {"no shop gifts",
         "/shop/gift",
         nullptr,
         [](auto& t, auto& c) {
             c.getShopGiftListWithUserInfo(kRole, t.template block<std::vector<KXMVShopGiftModel>>("success"),
                                           {});
         },
         {successCall(Json::array())}},
        {"no questionnaire gifts",
         "/api/v1/question/questionGift/list",
         Json::array(),
         [](auto& t, auto& c) {
             c.getQuestionGiftListWithThemeId("1", t.template block<std::vector<QuestionGift>>("success"),
                                              {});
         },
         {successCall(Json::array())}},
        {"no games",
         "/api/v1/gameRecommend/findGameRecommendList",
         Json::object(),
         [](auto& t, auto& c) {
             c.getShopListWithUserInfo(
                 kRole, t.template block<std::vector<KXMVGameRecommendListModel>>("success"), {});
         },
         {successCall(Json::array())}},
    };
    for (const auto& each : cases) {
        server.route(each.path, Response::success(each.data));
        each.send(*this, *client);
        EXPECT_EQ(takeCalls(), each.calls) << each.name;
    }
}

// Menu data

using MenuData = PropsClientTest;

// Builds the query for any menu number. Only menu_id varies, so differences between the menu tests
// come from the number and the routed answer.
Json menuQuery(const std::string& menu) {
    return {{"game_id", "1001"},
            {"server_id", "1"},
            {"role_id", "500001"},
            {"menu_id", menu},
            {"super_user_id", "100001"}};
}

TEST_F(MenuData, EachMenuNumberGetsItsPageModelAndOthersNone) {
    // The second number is the position of the model type in the variant that mDict() holds, so
    // reordering its alternatives changes this table. Menus may share a type: "11" and "14" both
    // use index 5. Position 0 is also what a default-constructed variant would give, and the title
    // check tells a model that was really read from such a one.
    const std::tuple<std::string, size_t> cases[] = {
        {"2", 0},  {"3", 1},  {"4", 1},   {"5", 1},   {"6", 2},  {"7", 1},  {"8", 3},
        {"9", 1},  {"10", 4}, {"11", 5},  {"12", 6},  {"13", 7}, {"14", 5}, {"15", 8},
        {"18", 1}, {"19", 9}, {"20", 10}, {"22", 11}, {"23", 1},
    };
    auto client = std::make_shared<Client>();
    for (const auto& [menu, index] : cases) {
        client->setEventDataModelWithID(menu, {{"title", "页" + menu}});
        ASSERT_TRUE(client->mDict().contains(menu)) << menu;
        EXPECT_EQ(client->mDict().at(menu).index(), index) << menu;
        EXPECT_EQ(std::visit([](const auto& model) { return model.title; }, client->mDict().at(menu)),
                  "页" + menu);
    }
    // Covers numbers below, between and beside the known ones as well as texts that are no number.
    // They must leave no entry behind, not even an empty one.
    for (const auto* none : {"0", "1", "16", "17", "21", "", "abc"}) {
        client->setEventDataModelWithID(none, {{"title", "x"}});
        EXPECT_FALSE(client->mDict().contains(none)) << none;
    }
}

// Six loads give five entries in seen, because the refused load of "21" calls no block. The
// accepted load of "21" does call it, but with the same two keys, as that number has no model.
TEST_F(MenuData, AnAnswerReplacesItsMenuAndKeepsTheOthers) {
    auto client = std::make_shared<Client>();
    std::vector<std::vector<std::string>> seen;
    const auto load = [&](const std::string& menu) {
        client->loadMenuDataWithDic(menuQuery(menu),
                                    [&](const Client::MDict& dict) {
                                        EXPECT_TRUE(os::dispatch::mainQueue().isCurrent());
                                        std::vector<std::string> keys;
                                        for (const auto& [key, model] : dict) keys.push_back(key);
                                        seen.push_back(keys);
                                    },
                                    {});
        settle();
    };
    load("12");
    load("3");
    // The routed answer applies to whichever menu is asked for next, so it is switched before each
    // load that needs another one.
    server.route("/newmenu/index", Response::success({{"title", "新标题"}}));
    load("12");
    server.route("/newmenu/index", Response::success());
    load("3");
    server.route("/newmenu/index", Response::refusal("活动未开启"));
    load("21");
    server.route("/newmenu/index", Response::success());
    load("21");

    using Keys = std::vector<std::string>;
    EXPECT_THAT(seen,
                ElementsAre(Keys{"12"}, Keys{"12", "3"}, Keys{"12", "3"}, Keys{"12", "3"}, Keys{"12", "3"}));
    EXPECT_EQ(std::get<KXTurnTablePropsModel>(client->mDict().at("12")).title, "新标题");
    EXPECT_EQ(std::get<KXMVPropsModel>(client->mDict().at("3")).title, "");  // an answer without "data"
}

// The rows are read from the dictionary after settling, as the loads are sent without blocks. This
// also shows that storing the model does not depend on a success block.
TEST_F(MenuData, MenuNineTakesTheStoredSubMenusInPlaceOfTheServersRows) {
    auto client = std::make_shared<Client>();
    const auto listIds = [&] {
        client->loadMenuDataWithDic(menuQuery("9"), {}, {});
        settle();
        std::vector<std::string> ids;
        for (const auto& row : std::get<KXMVPropsModel>(client->mDict().at("9")).menu_info.list)
            ids.push_back(row.ID);
        return ids;
    };
    EXPECT_THAT(listIds(), ElementsAre("211", "21"));
    // A stored but empty array does not count as a choice of sub menus; the server's rows stay.
    os::foundation::UserDefaults::standard().set("kextraMenuArray", Json::array());
    EXPECT_THAT(listIds(), ElementsAre("211", "21"));
    // The second id is a number on purpose: it must be read as the text "211", like the ids that
    // are stored as text.
    os::foundation::UserDefaults::standard().set(
        "kextraMenuArray", {{{"id", "210"}, {"title", "每日福利"}}, {{"id", 211}, {"title", "问卷"}}});
    EXPECT_THAT(listIds(), ElementsAre("210", "211"));
}

TEST_F(MenuData, AClientThatIsGoneStoresNothingAndPassesNoDictionary) {
    auto client = std::make_shared<Client>();
    server.inject("/newmenu/index", Fault::stall());
    // An optional tells a block that was never called, which leaves it empty, from one called with
    // an empty dictionary, which sets it to 0.
    std::optional<size_t> passed;
    client->loadMenuDataWithDic(menuQuery("12"), [&](const Client::MDict& dict) { passed = dict.size(); },
                                {});
    awaitRequest("/newmenu/index");
    const std::weak_ptr<Client> weak = client;
    client.reset();
    // The request is still stalled here, so an expired pointer proves that it holds no owning
    // reference to the client.
    EXPECT_TRUE(weak.expired());
    server.release();
    settle();
    EXPECT_EQ(passed, 0u);

    const auto second = std::make_shared<Client>();
    // A new client starts with an empty dictionary, so nothing from the late answer went into
    // state shared between clients.
    EXPECT_TRUE(second->mDict().empty());
}

// The questionnaire

using QuestionnaireRequests = PropsClientTest;

// The questionnaire and its gifts are separate requests, and the page is to get both together or
// nothing.
TEST_F(QuestionnaireRequests, ReachesThePageOnlyWithItsGifts) {
    auto client = std::make_shared<Client>();
    const auto load = [&] {
        client->getQuestionAireWithInfoModel(kRole, block<KXMVQuestionAireModel>("success"), failure());
        return takeCalls();
    };
    server.route("/api/v1/question/questionGift/list", Response::refusal("没有奖励"));
    // The questionnaire itself was accepted, yet the refused gifts keep both the success and the
    // failure block from being called.
    EXPECT_THAT(load(), IsEmpty());
    server.inject("/api/v1/question/questionGift/list", Fault::drop(), 1);
    server.restore("/api/v1/question/questionGift/list");
    // The drop is good for one request: the first load below loses its gifts and the second gets
    // them. Together with the refused load, that makes the three gift requests counted at the end.
    server.inject("/api/v1/question/questionGift/list", Fault::drop(), 1);
    EXPECT_THAT(load(), IsEmpty());
    EXPECT_THAT(load(), ElementsAre(Includes(successCall({{"questionGiftList", {{{"mid", "3002"}}}}}))));
    EXPECT_EQ(server.requests("/api/v1/question/questionGift/list").size(), 3u);
}

TEST_F(QuestionnaireRequests, ASubmitLeavesTheCallersFieldsAloneAndSendsOnlyDigitsAsItsStep) {
    auto client = std::make_shared<Client>();
    // superUserId holds a foreign value on purpose. The body must carry the role's own id, 100001,
    // so the role's fields win over the caller's.
    const Json param{
        {"themeId", "1"}, {"steps", "1"}, {"answers", kFirstStage}, {"superUserId", "someone else"}};
    const auto copy = param;
    client->submitQuestionAireWithInfoModel(kRole, param, block<KXMVQuestionAireModel>("success"), failure());
    EXPECT_THAT(takeCalls(), ElementsAre(Includes(successCall({{"steps", "2"}}))));
    EXPECT_EQ(param, copy);
    const auto sent = lastRequest("/api/v1/question/answer/select/*");
    EXPECT_EQ(sent.path, "/api/v1/question/answer/select/1");
    // The step is part of the path and must not be repeated in the body.
    EXPECT_FALSE(sent.json().contains("steps"));
    EXPECT_EQ(sent.json()["superUserId"], "100001");

    server.clearRequests();
    // The step becomes a path segment, so anything but digits could lead to another address:
    // "2/../../x" climbs out of the path and "1?x=1" starts a query. Empty, null, signed and
    // padded values are turned down in the same way.
    for (const Json& steps :
         {Json("2/../../x"), Json("1?x=1"), Json(""), Json(nullptr), Json("-1"), Json(" 2")}) {
        auto bad = param;
        bad["steps"] = steps;
        client->submitQuestionAireWithInfoModel(kRole, bad, block<KXMVQuestionAireModel>("success"),
                                                failure());
        EXPECT_THAT(takeCalls(), ElementsAre(failureCall("不支持的URL！"))) << steps.dump();
    }
    // Shows that the unsupported steps failed in the client, before any request was sent.
    EXPECT_THAT(server.requests(), IsEmpty());

    // Answers are kept per theme: after the three steps the questionnaire is finished. One at a
    // time, as requests under way together may reach the server in any order.
    for (const auto& [step, key, answers] :
         {std::tuple{"2", "answers2", kSecondStage}, std::tuple{"3", "answers3", kThirdStage}}) {
        // Starts from the first stage's fields but drops its answers, as stages two and three send
        // theirs under keys of their own. Stage one was submitted at the top of the test, so these
        // two complete it.
        auto next = param;
        next.erase("answers");
        next["steps"] = step;
        next[key] = answers;
        client->submitQuestionAireWithInfoModel(kRole, next, {}, {});
        settle();
    }
    client->getQuestionAireWithInfoModel(kRole, block<KXMVQuestionAireModel>("success"), {});
    EXPECT_THAT(takeCalls(), ElementsAre(Includes(successCall({{"status", "1"}, {"steps", "3"}}))));
}

TEST_F(PropsClientTest, ThePrivilegePathTakesTheIdsAsSegments) {
    auto client = std::make_shared<Client>();
    auto role = kRole;
    // The id contains characters with a meaning in a URL. In the target the slashes become %2F and
    // the question mark %3F, so the whole id stays one segment; unescaped, it would change the
    // path and open a query.
    role.superrole_id = "5/../x?y";
    client->findPrivilege4WithInfoModel(role, block<std::string>("success"), {});
    settle();
    EXPECT_EQ(lastRequest().target, "/api/v1/privileges/api/findPrivilege4/1001/5%2F..%2Fx%3Fy");
}

// Recommendations and download reports

TEST_F(PropsClientTest, RecommendedGamesAreGroupedByTheScreensShape) {
    auto client = std::make_shared<Client>();
    const auto sections = [&] {
        client->getShopListWithUserInfo(kRole, block<std::vector<KXMVGameRecommendListModel>>("success"), {});
        auto calls = takeCalls();
        Json titles = Json::array();
        for (const auto& section : calls.at(0)["value"]) titles.push_back(section["sectionTitle"]);
        return titles;
    };
    // On the upright screen the new games fill two sections. On the wide one below they share the
    // first, which the table's Recommendations row shows with both a sectionTitle and a
    // secondTitle.
    os::ui::Screen::main().setSize({375, 667});
    EXPECT_EQ(sections(), Json({"新游预告", "新游首发", "精品推荐"}));
    os::ui::Screen::main().setSize({667, 375});
    EXPECT_EQ(sections(), Json({"新游预告", "精品推荐"}));
}

// The link to open arrives in the "msg" of the answer, a field that can also hold plain text, so
// the client has to tell the two apart.
TEST_F(PropsClientTest, ADownloadReportOpensOnlyALinkThatTheServerSends) {
    std::vector<std::string> opened;
    os::ui::system::setURLHandlers([&](const std::string& url) {
        EXPECT_TRUE(os::dispatch::mainQueue().isCurrent());
        opened.push_back(url);
        return true;
    });
    // The identifier is set in lower case because the request is expected to carry it in capitals.
    os::device::update(
        [](auto& device) { device.vendorIdentifier = "ab12cd34-0000-4000-8000-00000000000f"; });
    auto client = std::make_shared<Client>();
    const auto report = [&](const std::string& target) {
        // Neither block is called, not even when the link opens; the outcome is visible only in
        // opened and in the HUD texts.
        client->gameDownWithUserInfo(kRole, target, block<Json>("success"), failure());
        EXPECT_THAT(takeCalls(), IsEmpty());
    };
    report("2003");
    EXPECT_THAT(opened, ElementsAre("https://apps.example.com/2003"));
    const auto sent = lastRequest().json();
    EXPECT_EQ(sent["identification"], "AB12CD34-0000-4000-8000-00000000000F");
    EXPECT_TRUE(os::textOf(sent, "clickDownloadTime").ends_with("000"));
    EXPECT_EQ(sent["osType"], "2");

    // None of these accepted answers holds a link to follow: an empty text, a plain notice, a path
    // without a scheme and a script address. They are passed over silently, without opening
    // anything or showing a text.
    for (const auto* msg : {"", "下载地址稍后公布", "/relative/path", "javascript:alert(1)"}) {
        server.route("/api/v1/newStat/downloadLog/add", Response::success());
        server.route("/api/v1/newStat/downloadLog/add",
                     Response::json({{"code", 200}, {"msg", msg}, {"data", Json::object()}}));
        report("2003");
    }
    EXPECT_THAT(opened, ElementsAre("https://apps.example.com/2003"));
    EXPECT_THAT(hudMessages(), IsEmpty());

    // Lifts the routed answer, so that the sandbox itself answers the unknown game 9999 with a
    // refusal.
    server.restore();
    report("9999");
    // The text comes twice for a single report, as with the rows marked hud: this is a posted
    // form, and the operation shows the message again.
    EXPECT_THAT(hudMessages(), ElementsAre("游戏不存在", "游戏不存在"));
}

// The list is joined from two requests and handed over once, on the global queue instead of the
// answer queue that the posted operations of the table use.
TEST_F(PropsClientTest, TheComebackListWaitsForBothRequestsAndKeepsWhatCame) {
    auto client = std::make_shared<Client>();
    const auto list = [&] {
        client->getZuliListWithUserInfo(kRole, block<std::vector<KXMVShopGiftModel>>("success"), failure());
        return takeCalls();
    };
    EXPECT_THAT(list(), ElementsAre(Includes(
                            PropsClientTest::call("success", {{{"id", "901"}}, {{"id", "902"}}}, "global"))));
    // The userId differs from the 100001 that the other operations send as the super user; the
    // ComebackClaim row expects this same longer id.
    const auto sent = lastRequest("/comBackPrivileges/api/findComeBackList").json();
    EXPECT_EQ(sent, Json({{"gameId", "1001"}, {"userId", "10000001"}, {"serverId", "1"}}));

    server.inject("/comBackPrivileges/api/getComeBackPrivilege", Fault::drop(), 1);
    // Row 901 still comes when getComeBackPrivilege is dropped, so it belongs to findComeBackList.
    // Losing one half is not reported as a failure.
    EXPECT_THAT(list(), ElementsAre(Includes(PropsClientTest::call("success", {{{"id", "901"}}}, "global"))));
    server.route("/comBackPrivileges/api/findComeBackList", Response::refusal("无"));
    server.inject("/comBackPrivileges/api/getComeBackPrivilege", Fault::status(500), 1);
    // With one request refused and the other answered by a 500, the result is still one success,
    // with an empty list. The failure block passed in is not called.
    EXPECT_THAT(list(), ElementsAre(PropsClientTest::call("success", Json::array(), "global")));
}

}  // namespace
}  // namespace kx::test
