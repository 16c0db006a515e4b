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

std::vector<std::string> CenterTest::takeIsopen() {
    return std::exchange(isopen_, {});
}

}  // namespace kx::test
