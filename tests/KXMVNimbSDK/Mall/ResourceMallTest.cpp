#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinetCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "os/ui/Driver.h"
#include "tests/KXMVNimbSDK/Mall/MallTest.h"

// The resource cabinet inside the mall window, from a claim to a purchase paid through the channel.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class ResourceMall : public MallTest {
protected:
    // The channel's server tells the platform's server of each payment, as a real one does.
    ResourceMall() {
        auto channelPlist = server.channelSettings();
        channelPlist.update(server.channelNoticeSettings());
        writePlist("TaVexPLIST.plist", channelPlist);
    }

    std::shared_ptr<KXResourceCabinetCell> cabinet() { return std::dynamic_pointer_cast<KXResourceCabinetCell>(page()); }

    /// The title of the shown action or inactive button.
    std::string panelButton() {
        const auto page = cabinet();
        return page->stateBtn()->isHidden() ? page->disableBtn()->currentTitle() : page->stateBtn()->currentTitle();
    }

    std::vector<std::string> countdownKeys() { return KXMVCountdown::shareInstance().timerDictionary(); }
};

TEST_F(ResourceMall, ClaimARowThenBuyAnotherAndClaimItOnceItIsPaid) {
    open(true, 11);
    ASSERT_EQ(shownMenu(), "11");
    ASSERT_NE(cabinet(), nullptr);
    EXPECT_EQ(panelButton(), "一键领取");
    EXPECT_TRUE(driver::tap(cabinet()->stateBtn()));
    advance(2s);
    EXPECT_THAT(hudMessages(), Contains("领取成功"));
    EXPECT_EQ(panelButton(), "已领取");

    // The player pays in the channel, whose server tells the platform's server before the game hears.
    channel.hold(tavex::Request::payment);
    EXPECT_TRUE(driver::tap(cabinet()->welfarecellArray().at(1)));
    EXPECT_EQ(panelButton(), "68元激活");
    EXPECT_TRUE(driver::tap(cabinet()->stateBtn()));
    settle();
    const auto propsOrder = server.requests("/neworder/index");
    ASSERT_EQ(propsOrder.size(), 1u);
    EXPECT_EQ(propsOrder[0].field("good_id"), "112");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_THAT(server.requests(sandbox::Sandbox::kChannelNoticePath), IsEmpty());
    EXPECT_TRUE(channel.deliver(tavex::Request::payment));
    advance(2s);
    const auto notices = server.requests(sandbox::Sandbox::kChannelNoticePath);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].answer.at("code"), 200);
    EXPECT_EQ(cabinet()->selectmodel().ID, "112");
    EXPECT_EQ(panelButton(), "一键领取");

    EXPECT_TRUE(driver::tap(cabinet()->stateBtn()));
    advance(2s);
    EXPECT_EQ(panelButton(), "已领取");
    EXPECT_EQ(server.requests("/getprop/infinite").size(), 2u);
}

TEST_F(ResourceMall, LeavingForTheSponsorItemsStopsTheCabinetsCountdowns) {
    open(true, 11);
    EXPECT_THAT(countdownKeys(), Contains("11-113体力柜"));
    tapTab("赞助道具");
    advance(2s);
    EXPECT_EQ(shownMenu(), "14");
    for (const auto& key : countdownKeys()) EXPECT_NE(key.rfind("11-", 0), 0u) << key;
}

}  // namespace
}  // namespace kx::test
