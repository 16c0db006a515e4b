/*
 * Takes each of two menus through an order, a held payment and its delivery, once per screen
 * layout. The fixture writes the channel's settings first, then the title of the row's button
 * serves as the sign of whether the purchase counts. The held payment cuts each round in two:
 * before delivery the title and the number of channel notices must stand still, and after it both
 * must have changed.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimitBuyRow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTimeLimitChildCell.h"
#include "os/ui/Driver.h"
#include "tests/KXMVNimbSDK/Gifts/GiftCenterTest.h"

// A purchase on the time-limited and limited-purchase pages paid through the channel, whose server tells
// the platform's server, until the page shows it bought.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using testing::IsEmpty;

struct Purchase {
    const char* menu;
    const char* row;
    const char* buy;
    const char* good;
};

class CountdownPagesPaid : public GiftCenterTest, public testing::WithParamInterface<bool> {
protected:
    CountdownPagesPaid() {
        // Both sets of settings end up in one file, written in the constructor and so before a
        // test body opens a center.
        auto channelPlist = server.channelSettings();
        channelPlist.update(server.channelNoticeSettings());
        writePlist("TaVexPLIST.plist", channelPlist);
    }

    // Looks the cell up anew at every call, so no cell is kept across a reload. The two pages use
    // different cell types, hence the two casts. A missing row gives a text that equals no title,
    // so the comparison fails with a readable value.
    std::string buttonOf(const std::string& row) {
        const auto cell = driver::cellShowing(row, center());
        if (const auto offer = std::dynamic_pointer_cast<KXTimeLimitChildCell>(cell))
            return offer->buyBtn()->currentTitle();
        if (const auto good = std::dynamic_pointer_cast<KXLimitBuyRow>(cell)) return good->getBtn()->currentTitle();
        return "(no row)";
    }
};

TEST_P(CountdownPagesPaid, APaidPurchaseShowsBoughtOnTheReload) {
    const Purchase purchases[] = {
        {"2", "成长礼包", "购 买", "201"},
        {"7", "进阶礼包", "68元购买", "72"},
    };
    for (const auto& each : purchases) {
        SCOPED_TRACE(each.menu);
        // The last argument is a place in the list, not a menu id: 0 for menu 2, 1 for menu 7.
        open(GetParam(), entries({"2", "7", "6"}), std::string(each.menu) == "2" ? 0 : 1);
        ASSERT_EQ(shownMenu(), each.menu);
        ASSERT_EQ(buttonOf(each.row), each.buy);
        // Taken afresh in each round, because both rounds share the server and only the growth
        // from here on counts.
        const auto notices = server.requests(sandbox::Sandbox::kChannelNoticePath).size();
        // Has to come before the tap; otherwise the payment could be through by the end of
        // settle() and the unpaid state could not be checked.
        channel.hold(tavex::Request::payment);
        EXPECT_TRUE(driver::within(driver::cellShowing(each.row, center())).tapText(each.buy));
        settle();
        const auto propsOrders = server.requests("/neworder/index");
        ASSERT_FALSE(propsOrders.empty());
        EXPECT_EQ(propsOrders.back().field("good_id"), each.good);
        EXPECT_EQ(server.requests(sandbox::Sandbox::kChannelNoticePath).size(), notices);
        EXPECT_EQ(buttonOf(each.row), each.buy);
        EXPECT_TRUE(channel.deliver(tavex::Request::payment));
        advance(2s);
        const auto told = server.requests(sandbox::Sandbox::kChannelNoticePath);
        ASSERT_EQ(told.size(), notices + 1);
        EXPECT_EQ(told.back().answer.at("code"), 200);
        EXPECT_EQ(buttonOf(each.row), "已购买");
        center()->dissmiss();
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, CountdownPagesPaid, testing::Bool(),
                         [](const auto& info) { return info.param ? "landscape" : "portrait"; });

}  // namespace
}  // namespace kx::test
