#include "KXJOYSDK/MVLibs/Main/Logic/KXEventHandleViewModel.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "os/dispatch/Queue.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"

namespace kx::test {
namespace {

using os::Json;
using sandbox::Fault;
using sandbox::Response;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

constexpr char kBroken[] = "网络请求发生未知错误，请稍后再试！";

const KXJSuperRoleModel kRole = PropsClientTest::role();

Json answerCall(const char* block, Json value) {
    return PropsClientTest::call(block, std::move(value), "answer");
}

struct Draw {
    const char* name;
    std::string path;
    Json fields;  ///< menu_id, good_id, remarks
    std::function<void(PropsClientTest&, KXEventHandleViewModel&)> send;
    bool isClaim;
    Json accepted;
};

void PrintTo(const Draw& draw, std::ostream* out) {
    *out << draw.name;
}

auto rows(PropsClientTest& t) {
    return t.block<std::vector<Items>>("success");
}

auto none(PropsClientTest& t) {
    return [&t] { t.block<Json>("empty")(nullptr); };
}

const Draw kDraws[] = {
    {"Welfare",
     "/getprop/welfare",
     {{"menu_id", "12"}, {"good_id", "1"}, {"remarks", "5"}},
     [](auto& t, auto& c) {
         c.getpropWelfareWithMenuID("12", "5", kRole, "/getprop/welfare", rows(t), t.failure(), none(t));
     },
     false,
     answerCall("success", Json::array({Json::object(), Json::object(), Json::object(), Json::object(),
                                        Json::object()}))},
    {"SuperWelfare",
     "/getprop/superwelfare",
     {{"menu_id", "13"}, {"good_id", "1"}, {"remarks", "1"}},
     [](auto& t, auto& c) {
         c.getpropWelfareWithMenuID("13", "1", kRole, "/getprop/superwelfare", rows(t), t.failure(), none(t));
     },
     false,
     answerCall("success", {{{"mid", "3022"}}})},
    {"OnlineTime",
     "/getprop/bug",
     {{"menu_id", "15"}, {"good_id", "1"}, {"remarks", "1"}},
     [](auto& t, auto& c) { c.getpropBugWelfareWithMenuID("15", kRole, rows(t), t.failure(), none(t)); },
     false,
     answerCall("success", {{{"mid", "3023"}}})},
    {"CentreGift",
     "/getprop/superprop",
     {{"menu_id", "13"}, {"good_id", "1"}, {"remarks", "3021"}},
     [](auto& t, auto& c) {
         c.getsuperpropWelfareWithMID("3021", kRole, t.template block<Json>("success"), t.failure());
     },
     true,
     answerCall("success", {{"code", 200}, {"data", {{"list", {{{"mid", 3021}}}}}}})},
    // A rule other than the first: its ID is the good, and the remark stays "1".
    {"OnlineTimeRule",
     "/getprop/bugsnum",
     {{"menu_id", "15"}, {"good_id", "2"}, {"remarks", "1"}},
     [](auto& t, auto& c) {
         c.getpropBugsnumWithID("2", kRole, t.template block<Json>("success"), t.failure());
     },
     true,
     answerCall("success", {{"code", 200}, {"data", {{"bugs_nums", 4}}}})},
};

class TurntableOperations : public PropsClientTest, public testing::WithParamInterface<Draw> {
protected:
    TurntableOperations() {
        // The centre gift needs two draws of the super turntable first.
        auto menus = server.fixture("props_menus");
        menus["13"]["menu_info"]["super_welfare_nums_use"] = 2;
        // And the second rule of the online turntable its time.
        menus["15"]["menu_info"]["list"]["rules"][1]["is_open"] = 1;
        server.patchFixture("props_menus", menus);
    }

    std::vector<Json> send() {
        GetParam().send(*this, client);
        return takeCalls();
    }

    KXEventHandleViewModel client;
};

INSTANTIATE_TEST_SUITE_P(, TurntableOperations, testing::ValuesIn(kDraws), testing::PrintToStringParamName());

TEST_P(TurntableOperations, SendsAVerifiedSignedFormAndAnswersOnTheAnswerQueue) {
    const auto calls = send();
    const auto request = lastRequest(GetParam().path);
    EXPECT_EQ(os::textOf(request.answer, "code"), "200") << request.answer.dump();
    for (const auto& [name, value] : GetParam().fields.items()) EXPECT_EQ(request.field(name), value) << name;
    EXPECT_EQ(request.fields.size(), 12u);

    // The sign is the MD5 of the values in their fixed order and the key.
    std::string signedText;
    for (const auto* name : {"menu_id", "good_id", "platform_id", "super_user_id", "role_id", "player_id",
                             "server_id", "game_id", "remarks", "random"})
        signedText += request.field(name);
    EXPECT_EQ(request.field("sign"),
              KXMVJoyDataFormat::KXMVMD5WithNSString(signedText + setting("props_sign_key")));

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(includes(calls[0], GetParam().accepted)) << calls[0].dump();
    EXPECT_EQ(hudMessages(), GetParam().isClaim ? Texts{"领取成功"} : Texts{});
}

TEST_P(TurntableOperations, ReachesTheOutcomeOfEachFault) {
    const bool claim = GetParam().isClaim;
    const std::tuple<const char*, Fault, std::vector<Json>, Texts> cases[] = {
        {"500", Fault::status(500), {answerCall("failure", "服务器异常！")}, {}},
        {"dropped", Fault::drop(), {answerCall("failure", "连接丢失，请稍后重试！")}, {}},
        {"400", Fault::refusal("次数不足"),
         claim ? std::vector<Json>{} : std::vector{answerCall("failure", "次数不足")},
         claim ? Texts{"次数不足", "次数不足"} : Texts{"次数不足"}},
        {"300", Fault::refusal("x", "300"),
         claim ? std::vector<Json>{} : std::vector{answerCall("failure", "x")}, claim ? Texts{"x"} : Texts{}},
        {"not JSON",
         Fault::notJson(),
         claim ? std::vector<Json>{} : std::vector{answerCall("failure", kBroken)},
         {}},
        {"a list of the wrong kind", Fault::answer(Response::success({{"list", "text"}})),
         claim ? std::vector{answerCall("success", {{"code", 200}})}
               : std::vector{answerCall("failure", kBroken)},
         claim ? Texts{"领取成功"} : Texts{}},
        {"an empty list", Fault::answer(Response::success({{"list", Json::array()}})),
         claim ? std::vector{answerCall("success", {{"code", 200}})}
               : std::vector{answerCall("empty", nullptr)},
         claim ? Texts{"领取成功"} : Texts{}},
    };
    for (const auto& [name, fault, calls, texts] : cases) {
        const auto before = hudMessages().size();
        server.inject(GetParam().path, fault);
        const auto got = send();
        server.restore(GetParam().path);
        ASSERT_EQ(got.size(), calls.size()) << name;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(includes(got[i], calls[i])) << name << got[i].dump();
        const auto& shown = hudMessages();
        EXPECT_EQ(Texts(shown.begin() + static_cast<ptrdiff_t>(before), shown.end()), texts) << name;
    }
}

TEST_F(PropsClientTest, ADrawWithoutAnEmptyBlockLeavesAnEmptyAnswerUnanswered) {
    server.route("/getprop/welfare", Response::success({{"list", Json::array()}}));
    KXEventHandleViewModel().getpropWelfareWithMenuID("12", "1", kRole, "/getprop/welfare", rows(*this),
                                                      failure());
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(PropsClientTest, TheCentreGiftShowsItsTextBeforeThePageHears) {
    auto menus = server.fixture("props_menus");
    menus["13"]["menu_info"]["super_welfare_nums_use"] = 2;
    server.patchFixture("props_menus", menus);
    std::vector<std::string> seenByThePage;
    KXEventHandleViewModel().getsuperpropWelfareWithMID(
        "3021", kRole,
        [&](const Json&) { os::dispatch::mainQueue().async([&] { seenByThePage = hudMessages(); }); }, {});
    settle();
    EXPECT_THAT(seenByThePage, ElementsAre("领取成功"));
}

}  // namespace
}  // namespace kx::test
