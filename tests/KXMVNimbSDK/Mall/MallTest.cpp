#include "tests/KXMVNimbSDK/Mall/MallTest.h"

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "tests/support/Screens.h"

namespace kx::test {

namespace driver = os::ui::driver;

class MallTest::Recorder : public KXPropsSDKDelegate {
public:
    explicit Recorder(MallTest& test) : test_(test) {}

    void props_order(const std::string& order) override {
        test_.orders.push_back({order, os::dispatch::isMainThread()});
        static_cast<KXPropsSDKDelegate&>(MVLCoreEntity::sharedInstance()).props_order(order);
    }

private:
    MallTest& test_;
};

MallTest::MallTest() : recorder_(std::make_shared<Recorder>(*this)) {
    configure({{"oc_prop", "1"}});
    isopenObserver_ = os::foundation::NotificationCenter::defaultCenter().addObserver(
        KXPROPSOPENPROPSNotification,
        [this](const auto& note) { isopen_.push_back(os::textOf(note.userInfo, "isopen")); });
}

void MallTest::open(bool landscape, int64_t menu) {
    os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
    reportRole();
    props.setDelegate(recorder_);
    takeIsopen();
    props.getShowMenuDatasWithType("2", menu);
    settle();
}

std::shared_ptr<KXMallWindow> MallTest::mall() {
    return driver::find<KXMallWindow>();
}

std::string MallTest::shownMenu() const {
    const auto window = mall();
    return window && window->lastMenu() ? window->lastMenu()->menu_id : "";
}

void MallTest::tapTab(std::string_view caption) {
    const auto tab = driver::findText(caption, mall());
    ASSERT_NE(tab, nullptr) << caption;
    EXPECT_TRUE(driver::tap(tab)) << caption;
}

std::vector<std::string> MallTest::takeIsopen() {
    return std::exchange(isopen_, {});
}

}  // namespace kx::test
