/*
 * Serves a set of sign-in steps, opens the daily-welfare page at a given size, makes the screen's
 * taps and compares the result with a reference picture. Each screen is combined with each size,
 * and the layout follows from the size.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVExchangeGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDayWelfareCell.h"
#include "tests/KXJOYSDK/Gifts/GiftPageTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

namespace driver = os::ui::driver;

/// What a picture shows beyond the page as it opens: the sign-in steps it is served, and what is tapped.
struct DayScreen {
    std::string name;
    // The gift_status of the four steps in order.
    std::vector<int> steps;
    std::function<void(GiftPageTest&)> show;

    // googletest finds this by the argument's type and prints the name instead of the object's
    // bytes.
    friend void PrintTo(const DayScreen& screen, std::ostream* out) { *out << screen.name; }
};

// Tries the landscape page first and otherwise takes the portrait one, so the page must already be
// open.
void tapShopTab(GiftPageTest& test) {
    if (const auto page = test.page<KXDayWelfareCell>())
        driver::tap(page->shopBtn());
    else
        driver::tap(test.page<KXPorDayWelfareCell>()->shopBtn());
    test.settle();
}

void openExchange(GiftPageTest& test) {
    tapShopTab(test);
    driver::within(driver::cellShowing("宝石包")).tapText("兑 换");
    test.settle();
}

// The name also selects the reference picture.
const DayScreen kScreens[] = {
    {"day-welfare", {1, 0, 0, 0}, [](GiftPageTest&) {}},
    {"day-welfare-signed", {2, 1, 0, 0}, [](GiftPageTest&) {}},
    {"day-welfare-deluxe", {2, 2, 2, 1}, [](GiftPageTest&) {}},
    {"day-welfare-done", {2, 2, 2, 2}, tapShopTab},
    {"day-welfare-exchange", {1, 0, 0, 0}, openExchange},
};

class DayWelfarePictures : public GiftPageTest,
                           public testing::WithParamInterface<std::tuple<DayScreen, os::Size>> {};

TEST_P(DayWelfarePictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    auto list = os::Json::array();
    // Ids count from 1, and the fixture has to be patched before the page opens and loads it.
    for (std::size_t k = 0; k < screen.steps.size(); ++k)
        list.push_back({{"gift_id", std::to_string(k + 1)}, {"gift_status", screen.steps[k]}});
    server.patchFixture("props_shop", {{"gift", list}});
    openOn(size, "9");
    screen.show(*this);
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, DayWelfarePictures,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test
