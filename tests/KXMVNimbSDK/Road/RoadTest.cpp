#include "tests/KXMVNimbSDK/Road/RoadTest.h"

#include "os/ui/System.h"

namespace kx::test {

using os::Json;

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << heard.name << " " << heard.value << (heard.onMainThread ? "" : " off the main thread");
}

class RoadTest::Listener : public MVLCoreEntityDelegate {
public:
    void kxmv_NimbGetChannelLoginCallBack(const Json& login) override { note("login", login); }
    void canEnterListenCallBack(const std::string& mayEnter) override { note("enter", mayEnter); }
    void getUpdateRoleCallBack(const Json& answer) override { note("role", answer); }
    void getPaySuccessCallBack(const Json& order) override { note("paid", order); }
    void getPayFailCallBack(const Json& order) override { note("failed", order); }
    void getPayCancelCallBack(const Json& order) override { note("cancelled", order); }
    void logOutCallBack(const std::string& result) override { note("logout", result); }
    void rechargeCallBack(const std::string& request) override { note("recharge", request); }

    void note(std::string_view name, const Json& value) {
        heard.with([&](auto& all) {
            all.push_back({std::string(name), value, os::dispatch::isMainThread()});
        });
    }

    os::Guarded<std::vector<Heard>> heard;
};

RoadTest::RoadTest() : listener_(std::make_shared<Listener>()) {
    core.kxmv_setStartLoginListener(listener_);
    for (const auto* name : {KXPROPSPAYSUCCESSNotification, KXPROPSPAYFAILNotification,
                             KXPROPSPAYCANCELNotification, KXPROPSLOGOUTNotification}) {
        observers_.push_back(os::foundation::NotificationCenter::defaultCenter().addObserver(
            name, [this](const auto& note) { listener_->note(note.name, note.userInfo); }));
    }
    os::ui::system::setURLHandlers(
        [this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        },
        [](const std::string&) { return true; });
}

RoadTest::~RoadTest() {
    std::vector<std::string> secrets = {channel.account().uid,
                                        channel.account().token,
                                        setting("sdk_sign_key"),
                                        setting("des_key"),
                                        "alt-token",
                                        "game-role-7",
                                        "雪见",
                                        "cp-order",
                                        "gold-pack"};
    for (const auto* table : {"users", "roles", "orders"}) {
        const auto records = server.fixture(table);
        for (const auto& [id, record] : records.items()) {
            secrets.push_back(id);
            if (record.contains("token")) secrets.push_back(record["token"]);
        }
    }
    for (const auto& secret : secrets)
        EXPECT_THAT(logLines(), testing::Each(testing::Not(testing::HasSubstr(secret))));
}

Json RoadTest::role(const Json& changes) {
    Json role = {{"role_id", "game-role-7"}, {"role_name", "雪见"},         {"role_level", 35},
                 {"service_id", "12"},       {"service_name", "青龙&一区"}, {"power_value", "8800"}};
    role.merge_patch(changes);
    return role;
}

Json RoadTest::order(const std::string& number) {
    return {{"good_id", "gold-pack"}, {"good_name", "60元宝"}, {"game_order_sn", number}, {"money", 6}};
}

void RoadTest::startAfresh() {
    advance(3s);
    heard();
    server.clearRequests();
}

void RoadTest::launch() {
    core.didFinishLaunchingWithOptions(app);
    startAfresh();
}

void RoadTest::logIn() {
    launch();
    core.kxmv_nimbLoginStart();
    startAfresh();
    ASSERT_NE(core.super_user_id(), "");
}

void RoadTest::reportRole() {
    logIn();
    core.kxmv_superRoleUpdate(role());
    startAfresh();
    ASSERT_TRUE(core.roleModel());
}

std::vector<Heard> RoadTest::heard() {
    settle();
    return heardSoFar();
}

std::vector<Heard> RoadTest::heardSoFar() {
    os::runloop::drain();
    return listener_->heard.with([](auto& all) { return std::exchange(all, {}); });
}

void RoadTest::tap(std::string_view text) {
    settle();
    EXPECT_TRUE(os::ui::driver::tapText(text)) << text;
    settle();
}

}  // namespace kx::test
