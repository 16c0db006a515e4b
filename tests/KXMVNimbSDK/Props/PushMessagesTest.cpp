/*
 * Drives the client's push channel from a sandbox server and checks what each command leads to:
 * alerts, logouts, queued pop-ups, the badge and the commands sent back. Most tests report a role,
 * which opens the channel, then push a JSON text and wait until the notification observer has
 * recorded that same message before they look at its effects. Steps that depend on time are
 * reached by advancing the clock, so a test first waits for receipt and then moves time on.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Main/Push/KXMVSocketMachine.h"
#include "tests/KXMVNimbSDK/Props/PropsRoadTest.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using Event = sandbox::WebSocketEvent;

/// The commands that the client sent to the push server, in order.
std::vector<Json> sentCommands(const sandbox::Sandbox& server) {
    std::vector<Json> commands;
    // The server records opening and closing in the same list as the texts, so the other kinds are
    // skipped here and the order of sending is kept.
    for (const auto& event : server.webSocketEvents()) {
        if (event.kind == Event::Kind::text) commands.push_back(os::parseJson(event.text));
    }
    return commands;
}

/// Pushes wait until the client has received them, and the open until its three commands are in.
class PushMessages : public PropsRoadTest {
protected:
    PushMessages()
        : received_(os::foundation::NotificationCenter::defaultCenter().addObserver(
              kKXWebSocketdidReceiveMessageNote,
              [this](const auto& note) { received.push_back(note.userInfo); })) {}

    // Hides the fixture's own report and adds the wait. A test whose commands do not show up in
    // `server.webSocketEvents()` has to call `PropsRoadTest::reportRole()` itself.
    void reportRole() {
        PropsRoadTest::reportRole();
        ASSERT_TRUE(os::runloop::runUntil([&] { return commandsSent() >= 3; }));
    }

    // Clearing first matters when the same message is pushed twice, as the gift is: the copy left
    // from the first push would otherwise end the second wait at once.
    void push(const Json& message) {
        received.clear();
        server.pushText(message.dump());
        // The push server answers the client's own commands too, so only this message counts.
        ASSERT_TRUE(os::runloop::runUntil([&] { return std::ranges::count(received, message) > 0; }))
            << message;
        // The notification shows only that the text arrived, so this comes before the caller looks
        // at what it led to.
        settle();
    }

    /// The first command of that number that the client sent; null when none comes.
    Json awaitCommand(const std::string& commandId) const {
        // The result of `runUntil` is dropped on purpose: after a timeout `found` is still null,
        // and the caller's own check then fails. The null test inside the loop keeps the first
        // match when several commands share the number.
        Json found;
        os::runloop::runUntil([&] {
            for (const auto& command : sentCommands(server)) {
                if (found.is_null() && command["commandId"] == commandId) found = command;
            }
            return !found.is_null();
        });
        return found;
    }

    size_t commandsSent() const {
        return std::ranges::count(server.webSocketEvents(), Event::Kind::text, &Event::kind);
    }

    std::vector<Json> received;

private:
    // Declared after `received`, so it is destroyed before the vector that its callback appends
    // to.
    os::foundation::NotificationCenter::Token received_;
};

std::vector<std::string> commandIds(const std::vector<Json>& commands) {
    std::vector<std::string> ids;
    for (const auto& command : commands) ids.push_back(os::textOf(command, "commandId"));
    return ids;
}

// The number and the code are `Json`, so that a test can send either as a number or as text: 10000
// with 400 in one push, "10000" with 200 in the next.
Json pushed(const Json& commandId, const Json& data, const Json& code = "200", const char* msg = "") {
    return {{"commandId", commandId}, {"code", code}, {"msg", msg}, {"data", data}};
}

TEST_F(PushMessages, AnOpenAsksForAppointmentsTheBanAndTheGift) {
    reportRole();
    EXPECT_THAT(commandIds(sentCommands(server)), UnorderedElementsAre("10003", "10005", "10006"));
    // The three commands may come in any order, so this can be any of them; the fields checked
    // below must hold whichever comes first.
    const auto command = sentCommands(server).at(0);
    EXPECT_EQ(command["superUserId"], core.super_user_id());
    EXPECT_EQ(command["uid"], core.roleModel()->superrole_id);
    EXPECT_EQ(command["serviceId"], "12");
    EXPECT_THAT(logLines(), Contains("开启成功"));
}

TEST_F(PushMessages, AForcedLogoutIsAnAlertWhoseButtonLogsOut) {
    reportRole();
    // The code decides here: with 400 the text is not shown, while the next push with 200 raises
    // the alert.
    push(pushed(10000, nullptr, 400, "维护"));
    EXPECT_FALSE(shows("维护"));

    push(pushed("10000", nullptr, 200, "您的账号已在别处登录"));
    EXPECT_TRUE(shows("您的账号已在别处登录"));
    tap("确定");
    EXPECT_THAT(heard(), Contains(Field(&Heard::name, "logout")));
    EXPECT_FALSE(core.roleModel());
}

TEST_F(PushMessages, ABanLogsOutOnlyWhenItSaysSo) {
    reportRole();
    // Both pushes come before the checks, so the alert must carry the second text and nothing of
    // the first.
    push(pushed("10005", {{"isForbidLogin", 0}, {"forbidLoginStr", "未封禁"}}));
    push(pushed("10005", {{"isForbidLogin", "1"}, {"forbidLoginStr", "账号已封禁"}}));
    EXPECT_FALSE(shows("未封禁"));
    EXPECT_TRUE(shows("账号已封禁"));
    tap("确定");
    EXPECT_THAT(heard(), Contains(Field(&Heard::name, "logout")));
}

TEST_F(PushMessages, AppointmentsOfTheRightTypeQueueOnePopUp) {
    reportRole();
    const auto appointment = [](const char* id, const Json& type) {
        return Json{{"messageId", id}, {"messageTypeId", type}, {"params", {{"gameName", "仙侠"}}}};
    };
    push(pushed("10003", {{"gameAppointmentMessageList", {appointment("m-0", 1200)}}}));
    advance(1s);
    EXPECT_THAT(queue(), IsEmpty());

    server.clearRequests();
    // The type 1100 comes once as a number and once as text, next to a 7. One queue entry is
    // expected for the whole list, and it carries the later match, m-2.
    push(pushed("10003", {{"gameAppointmentMessageList",
                           {appointment("m-1", 1100), appointment("m-2", "1100"), appointment("m-3", 7)}}}));
    EXPECT_THAT(queue(), ElementsAre("212"));
    EXPECT_EQ(tool.messageModel().messageId, "m-2");
    advance(1s);
    EXPECT_THAT(shownSoFar(), ElementsAre("appointment m-2"));
    EXPECT_THAT(queue(), IsEmpty());
    settle();
    // Compared as a whole object, so a missing field fails and so does an additional one.
    const auto acknowledgement = Json::object({{"superUserId", core.super_user_id()},
                                               {"uid", core.roleModel()->superrole_id},
                                               {"gameId", setting("game_id")},
                                               {"serviceId", "12"},
                                               {"commandId", "10004"},
                                               {"messageId", "m-2"}});
    EXPECT_EQ(awaitCommand("10004"), acknowledgement);
}

TEST_F(PushMessages, AGiftWaitsOnlyWhenTheGiftCenterHasItsServicePage) {
    server.patchFixture("boot", {{"menu_list", {{{"menu_id", "3"}}}}});
    reportRole();
    const auto gift =
        pushed("10006", {{"isHaveGift", 1}, {"giftItems", R"([{"name": "金币", "amount": 5}])"}});
    push(gift);
    advance(1s);
    EXPECT_THAT(queue(), IsEmpty());
    EXPECT_THAT(tool.giftItems(), IsEmpty());

    // The same gift is now pushed under a menu with entry 22. The role is reported again after the
    // menu changes, and the two pushes must still leave a single queue entry.
    server.patchFixture("boot", {{"menu_list", {{{"menu_id", "22"}}}}});
    advance(1s);
    core.kxmv_superRoleUpdate(role());
    settle();
    server.clearRequests();
    push(gift);
    push(gift);
    EXPECT_THAT(queue(), ElementsAre("22"));
    advance(1s);
    EXPECT_THAT(shownSoFar(), ElementsAre("service gift of 1"));
    settle();
    const auto acknowledgement = awaitCommand("10007");
    // A null result has no `messageId` either, so without this the last check would pass even if
    // no acknowledgement came.
    ASSERT_TRUE(acknowledgement.is_object());
    EXPECT_FALSE(acknowledgement.contains("messageId"));
}

TEST_F(PushMessages, TenRoleReportsStillHandleAMessageOnce) {
    reportRole();
    // Nine more reports after the first make ten.
    for (int report = 0; report < 9; ++report) {
        advance(1s);
        core.kxmv_superRoleUpdate(role());
    }
    settle();
    int badges = 0;
    // Adds up the counts instead of noting that it was called: a reminder handled once per report
    // would give 10, not 1.
    tool.openers().showMessageBadge = [&](int64_t count, const KXJSuperRoleModel&) {
        badges += static_cast<int>(count);
    };
    push(pushed("10001", {{"haveMessageRemind", "1"}}));
    // Only a reminder of "1" raises the badge.
    push(pushed("10001", {{"haveMessageRemind", "0"}}));
    push(pushed("10001", {{"haveMessageRemind", "2"}}));
    push(pushed("10001", Json::object()));
    EXPECT_EQ(badges, 1);
}

TEST_F(PushMessages, AMinuteOfRemindersKeepsOneBadgeWithOnePulse) {
    // The push server itself, which answers every heartbeat with a reminder.
    configure({{"push_server_url", server.pushServerUrl()}});
    PropsRoadTest::reportRole();
    const auto reminders = [&] {
        return std::ranges::count_if(received, [](const Json& message) {
            return os::textOf(os::field(message, "data"), "haveMessageRemind") == "1";
        });
    };
    // Ten beats of 6 s make the minute. `received` is not cleared here, so the count runs on and
    // beat 3 needs three reminders in all.
    for (int beat = 1; beat <= 10; ++beat) {
        advance(6s);
        ASSERT_TRUE(os::runloop::runUntil([&] { return reminders() >= beat; })) << beat;
    }
    advance(1s);
    auto& badge = KXMVMessageNoticeView::sharedInstance();
    EXPECT_EQ(badge.superview(), os::ui::Application::shared().keyWindow().get());
    EXPECT_EQ(badge.countLabel()->text(), "1");
    EXPECT_EQ(badge.userInfo().superrole_id, core.roleModel()->superrole_id);
    // Samples the horizontal scale every 50 ms for 600 ms and keeps the lowest, starting from the
    // unscaled 1. The pulse has to bottom out between 0.78 and 0.82.
    double smallest = 1;
    for (int step = 0; step < 12; ++step) {
        clock.advance(50ms);
        smallest = std::min(smallest, badge.presentation().transform.a);
    }
    EXPECT_NEAR(smallest, 0.8, 0.02);

    // Neither the logout nor the queue takes it away.
    core.kxmv_logout();
    advance(1s);
    EXPECT_TRUE(badge.superview());
}

TEST_F(PushMessages, TextsOfTheWrongShapeAreIgnored) {
    reportRole();
    // Sent without `push`, which waits for an equal JSON message to be received; "not json" could
    // never meet that.
    for (const auto* text : {"not json", "[1]", R"({"commandId": "10003", "code": 200, "data": "x"})",
                             R"({"commandId": "10006", "code": 200, "data": {"isHaveGift": {"1": 1}}})",
                             R"({"commandId": "10002", "code": 200})"}) {
        server.pushText(text);
    }
    // Messages on one WebSocket arrive in order, so once this well-formed one is in, the five
    // before it have reached the client too.
    push(pushed("10002", nullptr));
    advance(2s);
    EXPECT_THAT(queue(), IsEmpty());
    EXPECT_THAT(shownSoFar(), IsEmpty());
}

TEST_F(PushMessages, AfterALogoutTheChannelStaysClosed) {
    reportRole();
    core.kxmv_logout();
    // Reads off what has been heard up to now, so that the logout just made does not count in the
    // last check.
    heard();
    const auto events = [&](Event::Kind kind) {
        return std::ranges::count(server.webSocketEvents(), kind, &Event::kind);
    };
    // The late message must meet a closed channel, so the close is awaited before it is pushed.
    ASSERT_TRUE(os::runloop::runUntil([&] { return events(Event::Kind::closed) == 1; }));
    server.pushText(pushed("10000", nullptr, 200, "迟到的消息").dump());
    advance(70s);
    EXPECT_FALSE(shows("迟到的消息"));
    // Still the one opening from the role report: 70 s after the logout the client has not
    // connected again.
    EXPECT_EQ(events(Event::Kind::opened), 1);
    EXPECT_THAT(heard(), Not(Contains(Field(&Heard::name, "logout"))));
}

}  // namespace
}  // namespace kx::test
