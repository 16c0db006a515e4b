#include "TaVexSdk/TaVexSDK.h"
#include "TaVexSdk/TaVexSimulator.h"
#include "os/foundation/Text.h"
#include "tests/support/SandboxTest.h"

// The channel's server, as the simulator plays it, tells the sandbox of the payments it lets succeed.
namespace kx::test {
namespace {

using os::Json;
using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kOrder[] = "900001";  // 6 yuan, in the fixtures

struct Outcome {
    Json code;
    bool paidWhenHeard;  ///< whether the order was paid by the time the game could hear of the payment
};

class ChannelNotice : public SandboxTest {
protected:
    ChannelNotice() {
        observer_ = os::foundation::NotificationCenter::defaultCenter().addObserver(
            tavex::kTaVexSDKNotiRecharge, [this](const auto& note) {
                outcomes_.with([&](auto& all) {
                    all.push_back({os::field(note.userInfo, tavex::kTaVexSDKKeyError), isPaid()});
                });
            });
    }

    void noticesTo(const Json& changes = Json::object()) {
        auto settings = server.channelSettings();
        settings.update(server.channelNoticeSettings());
        settings.merge_patch(changes);
        writePlist("TaVexPLIST.plist", settings);
    }

    void pay(const Json& code = tavex::kSuccess, float amount = 6) {
        channel.answer(tavex::Request::payment, code);
        tavex::TaVexSDK::defaultInstance().payOrderInfo({.goodsID = "gold-60",
                                                         .productName = "60元宝",
                                                         .cpOrderID = kOrder,
                                                         .amount = amount,
                                                         .count = 1},
                                                        {});
        settle();
    }

    bool isPaid() const { return os::integerOf(server.fixture("orders")[kOrder]["paid"]) != 0; }
    std::vector<Outcome> outcomes() const { return outcomes_.get(); }
    size_t notices() const { return server.requests(sandbox::Sandbox::kChannelNoticePath).size(); }

    tavex::TaVexSimulator& channel = tavex::TaVexSimulator::sharedInstance();

private:
    os::Guarded<std::vector<Outcome>> outcomes_;
    os::foundation::NotificationCenter::Token observer_;
};

MATCHER_P2(Heard, code, paid, "") {
    return arg.code == code && arg.paidWhenHeard == paid;
}

TEST_F(ChannelNotice, APaymentThatSucceedsIsPaidBeforeTheGameHearsOfIt) {
    noticesTo();
    pay();
    ASSERT_EQ(notices(), 1u);
    const auto notice = lastRequest(sandbox::Sandbox::kChannelNoticePath);
    EXPECT_EQ(notice.field("cp_order_id"), kOrder);
    EXPECT_EQ(notice.field("order_id"), std::string("channel-") + kOrder);
    EXPECT_EQ(notice.answer.at("code"), 200);
    EXPECT_TRUE(isPaid());
    EXPECT_THAT(outcomes(), ElementsAre(Heard(tavex::kSuccess, true)));

    // A payment held until the player finishes it tells the server then.
    server.setOrderPaid(kOrder, false);
    channel.hold(tavex::Request::payment);
    tavex::TaVexSDK::defaultInstance().payOrderInfo({.cpOrderID = kOrder, .amount = 6}, {});
    settle();
    EXPECT_EQ(notices(), 1u);
    EXPECT_TRUE(channel.deliverPayment(kOrder));
    settle();
    EXPECT_EQ(notices(), 2u);
    EXPECT_TRUE(isPaid());
}

TEST_F(ChannelNotice, ARefusedOrCancelledPaymentOrAMissingSettingPostsNothing) {
    const struct {
        const char* name;
        Json plist;  ///< changes to the notifying plist; null writes the channel's plain one
        Json code;
    } cases[] = {
        {"refused", Json::object(), tavex::kPayFailed},
        {"cancelled", Json::object(), tavex::kPayCancelled},
        {"without the setting", nullptr, tavex::kSuccess},
        {"with a blank setting", {{"channel_notify_url", ""}}, tavex::kSuccess},
    };
    for (const auto& c : cases) {
        if (c.plist.is_null()) {
            writePlist("TaVexPLIST.plist", server.channelSettings());
        } else {
            noticesTo(c.plist);
        }
        pay(c.code);
        EXPECT_EQ(notices(), 0u) << c.name;
        EXPECT_FALSE(isPaid()) << c.name;
        EXPECT_THAT(outcomes().back(), Heard(c.code, false)) << c.name;
    }
    EXPECT_EQ(outcomes().size(), std::size(cases));
}

TEST_F(ChannelNotice, ANoticeThatFailsIsLoggedWithoutTheOrderAndThePaymentStillSucceeds) {
    const auto path = sandbox::Sandbox::kChannelNoticePath;
    const struct {
        const char* name;
        Json plist;
        float amount;
        std::optional<Fault> fault;
        const char* logged;
    } cases[] = {
        {"signed with another key",
         {{"channel_notify_key", "0123456789abcdef0123456789abcdef"}},
         6,
         {},
         "code 400"},
        {"for another amount", Json::object(), 60, {}, "code 400"},
        {"answered 500", Json::object(), 6, Fault::status(500), "HTTP 500"},
        {"unreachable", {{"channel_notify_url", "http://127.0.0.1:1/pay/notify"}}, 6, {}, "no answer"},
    };
    for (const auto& c : cases) {
        noticesTo(c.plist);
        if (c.fault) server.inject(path, *c.fault, 1);
        pay(tavex::kSuccess, c.amount);
        EXPECT_FALSE(isPaid()) << c.name;
        EXPECT_THAT(outcomes().back(), Heard(tavex::kSuccess, false)) << c.name;
        EXPECT_EQ(logLines().back(),
                  std::string("TaVexSDK - the payment notice was not accepted: ") + c.logged)
            << c.name;
    }
    EXPECT_EQ(outcomes().size(), std::size(cases));
    for (const auto& line : logLines()) EXPECT_FALSE(os::text::contains(line, kOrder)) << line;
}

}  // namespace
}  // namespace kx::test
