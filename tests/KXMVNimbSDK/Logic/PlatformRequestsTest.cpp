#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVTool.h"
#include "tests/support/SandboxTest.h"

namespace kx::test {
namespace {

using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

class PlatformRequests : public SandboxTest {
protected:
    // Apart, so that a request sent to the wrong server is noticed.
    PlatformRequests() { configure({{"game_server_url", server.paymentUrl()}}); }

    /// Sends with both callbacks and returns what they received; failures are marked with "!".
    template <class Send>
    std::vector<os::Json> outcomeOf(Send send) {
        std::vector<os::Json> outcome;
        send([&](const auto& result) { outcome.push_back(result); },
             [&](const auto& text) { outcome.push_back("!" + text.value_or("")); });
        settle();
        return outcome;
    }

    auto init() {
        return outcomeOf(
            [&](auto... callbacks) { tool.kxSetNoticeViewWithPlatform_ID("40061", callbacks...); });
    }

    auto enter(const std::string& user) {
        return outcomeOf([&](auto... callbacks) {
            tool.kxmv_canEnterGameWithServiceID("7", "一区 A&B", user, callbacks...);
        });
    }

    SKXMVTool tool;
};

TEST_F(PlatformRequests, InitHandsOnOnlyAnAcceptedAnswer) {
    const auto accepted = init();
    const auto request = lastRequest("/init");
    EXPECT_EQ(request.origin, server.url());
    EXPECT_EQ(request.fields,
              (sandbox::Fields{{"platform_id", "40061"}, {"game_id", setting("game_id")}, {"os_type", "2"}}));
    EXPECT_THAT(accepted, ElementsAre(request.answer));

    server.inject("/init", Fault::refusal("", "200"));
    EXPECT_THAT(init(), testing::SizeIs(1));
    for (const auto& fault : {Fault::refusal("搬走了", "301"), Fault::notJson()}) {
        server.inject("/init", fault);
        EXPECT_THAT(init(), IsEmpty());
    }
    server.inject("/init", Fault::status(500));
    EXPECT_THAT(init(), ElementsAre("!服务器异常！"));
}

TEST_F(PlatformRequests, ServerEntryAnswersOneOrZero) {
    EXPECT_THAT(enter("100001"), ElementsAre("1"));
    const auto request = lastRequest("/login/enter");
    EXPECT_EQ(request.origin, server.url());
    EXPECT_EQ(request.fields, (sandbox::Fields{{"game_id", setting("game_id")},
                                               {"super_user_id", "100001"},
                                               {"service_id", "7"},
                                               {"service_name", "一区 A&B"}}));

    EXPECT_THAT(enter("stranger"), ElementsAre("!0"));
    server.inject("/login/enter", Fault::refusal("已满", 403));
    EXPECT_THAT(enter("100001"), ElementsAre("!0"));
    server.inject("/login/enter", Fault::drop());
    EXPECT_THAT(enter("100001"), ElementsAre("!连接丢失，请稍后重试！"));
    // The request layer shows a "400" too.
    EXPECT_THAT(hudMessages(), ElementsAre("用户不存在", "用户不存在", "已满"));
}

TEST_F(PlatformRequests, ServerOpeningListsTravelEncryptedAndAnswerTheirData) {
    const std::pair<const char*, decltype(&SKXMVTool::kxSetOpenServiceViewSuccessBlock)> lists[] = {
        {"/api/v1/Game/OpenService/newList", &SKXMVTool::kxSetOpenServiceNewListSuccessBlock},
        {"/api/v1/Game/OpenService/list", &SKXMVTool::kxSetOpenServiceViewSuccessBlock},
    };
    for (const auto& [path, operation] : lists) {
        SCOPED_TRACE(path);
        const auto send = std::bind_front(operation, &tool);
        const auto accepted = outcomeOf(send);
        const auto request = lastRequest(path);
        EXPECT_EQ(request.origin, server.paymentUrl());
        EXPECT_EQ(request.json(), (os::Json{{"gameId", setting("game_id")}}));
        EXPECT_THAT(accepted, ElementsAre(request.answer.at("data")));

        server.inject(path, Fault::refusal("无", "404"));
        EXPECT_THAT(outcomeOf(send), ElementsAre("!0"));
        server.inject(path, Fault::status(500));
        EXPECT_THAT(outcomeOf(send), ElementsAre("!服务器异常！"));
    }
}

}  // namespace
}  // namespace kx::test
