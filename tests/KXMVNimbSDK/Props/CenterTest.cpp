#include "tests/KXMVNimbSDK/Props/CenterTest.h"

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "os/dispatch/Queue.h"

namespace kx::test {

class CenterTest::Recorder : public KXPropsSDKDelegate {
public:
    explicit Recorder(CenterTest& test) : test_(test) {}

    void props_order(const std::string& order) override {
        test_.orders.push_back({order, os::dispatch::isMainThread()});
        static_cast<KXPropsSDKDelegate&>(MVLCoreEntity::sharedInstance()).props_order(order);
    }
    void props_rechargeCallBack(const std::string& request) override {
        static_cast<KXPropsSDKDelegate&>(MVLCoreEntity::sharedInstance()).props_rechargeCallBack(request);
    }

private:
    CenterTest& test_;
};

CenterTest::CenterTest() : recorder_(std::make_shared<Recorder>(*this)) {
    configure({{"oc_prop", "1"}});
    isopenObserver_ = os::foundation::NotificationCenter::defaultCenter().addObserver(
        KXPROPSOPENPROPSNotification,
        [this](const auto& note) { isopen_.push_back(os::textOf(note.userInfo, "isopen")); });
}

void CenterTest::reportRoleAndRecord() {
    reportRole();
    props.setDelegate(recorder_);
    takeIsopen();
}

void CenterTest::expectOneOrder(const std::string& menu, const std::string& good, const std::string& remarks,
                                const os::Json& fields) {
    const auto requests = server.requests("/neworder/index");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].field("menu_id"), menu);
    EXPECT_EQ(requests[0].field("good_id"), good);
    EXPECT_EQ(requests[0].field("remarks"), remarks);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_FALSE(orders[0].onMainThread);
    const auto order = os::Json::parse(orders[0].text);
    EXPECT_EQ(order.size(), 10u);
    for (const auto& [key, value] : fields.items()) EXPECT_EQ(order[key], value) << key;
    const auto& answer = requests[0].answer["data"];
    EXPECT_EQ(order["game_order_sn"], os::textOf(answer, "order_id"));
    EXPECT_EQ(order["remark"], os::textOf(answer, "remark"));
    const auto& role = *core.roleModel();
    EXPECT_EQ(order["super_user_id"], role.super_user_id);
    EXPECT_EQ(order["role_id"], role.role_id);
    EXPECT_EQ(order["role_name"], role.role_name);
    EXPECT_EQ(order["service_id"], role.service_id);
    EXPECT_EQ(order["service_name"], role.service_name);
}

std::vector<std::string> CenterTest::takeIsopen() {
    return std::exchange(isopen_, {});
}

}  // namespace kx::test
