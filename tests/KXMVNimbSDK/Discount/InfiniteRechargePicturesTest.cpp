#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Discount/InfiniteRechargeTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

using os::Json;

class InfiniteRechargePictures;
using Screen = PictureScreen<InfiniteRechargePictures>;

/// The unlimited recharge at rest, counting down, half full, under its tip, with its amount, in a
/// seeded coin rain, and under the chances pop-up.
class InfiniteRechargePictures : public InfiniteRechargeTest,
                                 public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens() {
        static const std::vector<Screen> all = {
            {"infinite-recharge-idle", [](InfiniteRechargePictures& test) { test.show(); }},
            {"infinite-recharge-counting-down",
             [](InfiniteRechargePictures& test) {
                 test.show();
                 test.startTurn();
                 test.pass(std::chrono::seconds(2));
             }},
            {"infinite-recharge-half-full",
             [](InfiniteRechargePictures& test) {
                 test.show();
                 test.startTurn();
                 test.pass(std::chrono::seconds(6));
                 // Under the flash of the last tap, before the rain's first coin.
                 for (int tap = 0; tap < 15; ++tap) test.tapTile();
             }},
            {"infinite-recharge-tip",
             [](InfiniteRechargePictures& test) {
                 test.show();
                 test.tapTile();
             }},
            {"infinite-recharge-result",
             [](InfiniteRechargePictures& test) {
                 test.show();
                 test.startTurn();
                 test.pass(std::chrono::seconds(6));
                 for (int tap = 0; tap < 30; ++tap) test.tapTile();
                 test.pass(std::chrono::seconds(5));
             }},
            {"infinite-recharge-rain",
             [](InfiniteRechargePictures& test) {
                 test.show();
                 test.withPage([](auto& page) {
                     page.coinRain().seed(20);
                     return 0;
                 });
                 test.startTurn();
                 test.pass(std::chrono::seconds(6));
                 test.tapTile();
                 test.pass(std::chrono::milliseconds(500));
             }},
            {"infinite-recharge-chances",
             [](InfiniteRechargePictures& test) {
                 test.show();
                 os::ui::driver::tap(test.withPage([](auto& page) { return page.buyButton(); }));
             }},
        };
        return all;
    }

    /// Lets the time pass in steps, each of which waits for the answers that it asked for: an answer
    /// then lands at the same time in every run, and so do the animations that it starts.
    void pass(std::chrono::milliseconds duration) {
        for (auto step = std::chrono::milliseconds(0); step < duration; step += std::chrono::milliseconds(20))
            advance(std::chrono::milliseconds(20));
    }

    void show() {
        server.inject("/boot/redlist", sandbox::Fault::answer(sandbox::Response::success({{"list", Json::array()}})));
        reportRole();
        std::shared_ptr<KXDiscountWindow> window;
        if (os::ui::Application::shared().isLandscape())
            window = os::ui::make<KXMVPropsDiscountView>();
        else
            window = os::ui::make<KXPorPropsDiscountView>();
        window->setUserInfo(*core.roleModel());
        window->setMenuGiftsInfo(entries({"20", "18"}));
        window->showWithIndex(0);
        settle();
    }
};

TEST_P(InfiniteRechargePictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    // The message badge comes with a push, whenever that arrives; it is not this page's.
    KXMVMessageNoticeView::sharedInstance().setHidden(true);
    expectPicture(screen.name);
    closeAndSettle();
}

INSTANTIATE_TEST_SUITE_P(Screens, InfiniteRechargePictures,
                         testing::Combine(testing::ValuesIn(InfiniteRechargePictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test
