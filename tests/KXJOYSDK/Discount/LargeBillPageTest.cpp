/*
 * Binds JSON page models to a real host and reads the result back from the views, the recorded
 * events and the requests the server saw. Each LargeBillPage test runs twice, its parameter
 * choosing the landscape or the portrait host. A test calls show() first, which makes the host and
 * returns its page, and may then call rebind() to give the same host new models. That second bind
 * is where leftovers of an earlier model would come to light.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVLargeBillCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVRightBaseController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorLargeBillCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorContentViewController.h"
#include "os/ui/Driver.h"
#include "tests/KXJOYSDK/Logic/PageHostTest.h"

// The large-bill page of menu 18 in both layouts, in the discount center's content hosts.
namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using testing::ElementsAre;

// Item 0 has the amount "1", the name "道具0" and the mid 3000. The amount is a text and the mid a
// number.
Json item(int i) {
    return {{"amount", std::to_string(i + 1)}, {"name", "道具" + std::to_string(i)}, {"icon", ""}, {"mid", 3000 + i}};
}

// The price is a "6" put before the id, so pack "182" costs "6182" and an order can be traced to
// its pack. isBuy is raw JSON so that a test can also pass a text.
Json pack(const std::string& id, const Json& isBuy, int items) {
    auto rows = Json::array();
    for (int i = 0; i < items; ++i) rows.push_back(item(i));
    return {{"id", id}, {"title", "礼包" + id}, {"pay_money", "6" + id}, {"is_buy", isBuy}, {"items", rows}};
}

// The models are keyed by menu id, and the packs sit under menu_info.list. A dayGiftGet of 1 means
// that the daily gift has been claimed.
Json largeBill(const Json& packs, int64_t dayGiftGet = 0) {
    return {{"18",
             {{"menu_id", "18"},
              {"title", "大额福利"},
              {"rule_1", "提示"},
              {"rule_2", "规则"},
              {"day_gift_get", dayGiftGet},
              {"menu_info", {{"list", packs}}}}}};
}

class LargeBillPage : public PageHostTest, public testing::WithParamInterface<bool> {
protected:
    bool landscape() const { return GetParam(); }

    /// Shows the layout's host bound to menu 18 with these page models; the page as its base.
    std::shared_ptr<KXPropsPageCell> show(const Json& models, const std::string& menu = "18") {
        // The size is set before the host is made, so the host meets the right orientation from
        // its first layout.
        os::ui::Screen::main().setSize(landscape() ? kLandscapeScreen : kPortraitScreen);
        if (landscape()) {
            landscapeHost_ = showHost<KXMVRightBaseController>();
            return bind<KXPropsPageCell>(*landscapeHost_, menu, models);
        }
        portraitHost_ = showHost<KXPorContentViewController>();
        return bind<KXPropsPageCell>(*portraitHost_, menu, models);
    }
    // Only the host that show() made is set, so one of the two branches runs. Before show()
    // neither would, and the models would go nowhere.
    void rebind(const Json& models, const std::string& menu = "18") {
        if (landscapeHost_) landscapeHost_->bindViewWithEvent(menu, pageModels(models));
        if (portraitHost_) portraitHost_->bindViewWithEvent(menu, pageModels(models));
        settle();
    }
    static std::vector<std::shared_ptr<KXLargeBillRow>> rows(const std::shared_ptr<KXPropsPageCell>& page) {
        auto found = driver::findAll<KXLargeBillRow>(page);
        // Sorted by position, so at(0) is the top row whatever order findAll returns.
        std::ranges::sort(found, [](const auto& a, const auto& b) { return a->frame().y < b->frame().y; });
        return found;
    }
    // Each layout's class has its own listArray, hence the two casts. A page of another type also
    // gives 0, so a 0 alone does not prove that the list is empty.
    static size_t listed(const std::shared_ptr<KXPropsPageCell>& page) {
        if (const auto lan = std::dynamic_pointer_cast<KXMVLargeBillCell>(page)) return lan->listArray().size();
        if (const auto por = std::dynamic_pointer_cast<KXMVPorLargeBillCell>(page)) return por->listArray().size();
        return 0;
    }

private:
    std::shared_ptr<KXMVRightBaseController> landscapeHost_;
    std::shared_ptr<KXPorContentViewController> portraitHost_;
};

TEST_P(LargeBillPage, IsTheHostsPageOfMenu18) {
    const auto page = show(largeBill(Json::array()));
    // Comparing the cast with the layout checks both directions: the right class is there, and the
    // other layout's class is not.
    EXPECT_EQ(landscape(), std::dynamic_pointer_cast<KXMVLargeBillCell>(page) != nullptr);
    EXPECT_EQ(!landscape(), std::dynamic_pointer_cast<KXMVPorLargeBillCell>(page) != nullptr);
}

TEST_P(LargeBillPage, OnlyAPackThatIsBoughtShowsAnUntappableBoughtButton) {
    struct Case {
        Json isBuy;
        const char* title;
        const char* background;
        bool tappable;
    };
    // Only the number 1 counts as bought; 0, 2 and the text "7" leave the pack for sale. The
    // bought row comes first on purpose of the order: the same page is bound again for each row,
    // so the second one also shows that a disabled button becomes tappable again.
    const Case cases[] = {{1, "已购买", "time_btn_disabled", false},
                          {0, "购买", "time_btn_normal", true},
                          {2, "购买", "time_btn_normal", true},
                          {"7", "购买", "time_btn_normal", true}};
    const auto page = show(largeBill(Json::array()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isBuy.dump());
        rebind(largeBill(Json::array({pack("181", c.isBuy, 1)})));
        const auto shown = rows(page);
        ASSERT_EQ(shown.size(), 1u);
        const auto& button = *shown[0]->getBtn();
        EXPECT_EQ(button.currentTitle(), c.title);
        EXPECT_EQ(button.isUserInteractionEnabled(), c.tappable);
        EXPECT_TRUE(driver::showsImage(button, c.background));
    }
}

TEST_P(LargeBillPage, BuySendsThePackAsAnOrderWithNothingElse) {
    const auto page = show(largeBill(Json::array({pack("182", 0, 2)})));
    ASSERT_TRUE(driver::tap(rows(page).at(0)->getBtn()));
    // Exactly one event is expected, with the code 0 and the order. The objects are compared
    // whole, so an extra field, such as the pack's two items, would fail. The id goes out twice,
    // as remarks and as good_id.
    EXPECT_THAT(events, ElementsAre(Json::array(
                            {0, {{"remarks", "182"}, {"good_id", "182"}, {"money", "6182"}, {"title", "礼包182"}}})));
}

TEST_P(LargeBillPage, ARowShowsEveryItemOfItsPackAndNoneOfAnEarlierOne) {
    const auto page = show(largeBill(Json::array({pack("182", 0, 8)})));
    auto row = rows(page).at(0);
    const auto tiles = driver::findAll<KXMVPropsButton>(row->scrollView());
    ASSERT_EQ(tiles.size(), 8u);
    // The strip scrolls to its last tile.
    EXPECT_GE(row->scrollView()->contentSize().width, tiles.back()->frame().maxX());
    // Eight tiles must be wider than the strip, otherwise the check above would say nothing about
    // scrolling.
    EXPECT_GT(row->scrollView()->contentSize().width, row->scrollView()->width());
    for (const auto& tile : tiles) EXPECT_FALSE(tile->isUserInteractionEnabled());

    // Going from eight items to two shows tiles left over from the earlier pack: any that stayed
    // would push the count above 2.
    rebind(largeBill(Json::array({pack("183", 0, 2)})));
    // The row is looked up again, so the checks hold whether the bind reuses the row or makes a
    // new one.
    row = rows(page).at(0);
    EXPECT_EQ(row->listmodel().ID, "183");
    EXPECT_EQ(driver::findAll<KXMVPropsButton>(row->scrollView()).size(), 2u);
}

TEST_P(LargeBillPage, AnEmptyListShowsItsNoticeUntilPacksCome) {
    const auto page = show(largeBill(Json::array()));
    EXPECT_EQ(listed(page), 0u);
    EXPECT_NE(driver::findText("暂无礼包。", page), nullptr);
    // The notice has to go as soon as one pack is listed, and come back when the list is empty
    // again.
    rebind(largeBill(Json::array({pack("181", 0, 1)})));
    EXPECT_EQ(listed(page), 1u);
    EXPECT_EQ(driver::findText("暂无礼包。", page), nullptr);
    // A model without packs, or none at all, is an empty list with empty texts.
    rebind(Json::object());
    EXPECT_EQ(listed(page), 0u);
    EXPECT_NE(driver::findText("暂无礼包。", page), nullptr);
    // The title of the earlier model must not outlive it, since an empty model has no text to put
    // in its place.
    EXPECT_EQ(driver::findText("大额福利", page), nullptr);
}

TEST_P(LargeBillPage, TheDailyGiftIsClaimedOnceWithItsPopUpAndAReload) {
    const auto page = show(largeBill(Json::array({pack("181", 0, 1)})));
    EXPECT_TRUE(driver::showsImage(*page->dayGiftImage(), "img_float_gift"));
    ASSERT_TRUE(driver::tap(page->dayGiftImage()));
    settle();
    EXPECT_EQ(server.requests("/getprop/daymenu").at(0).field("menu_id"), "18");
    EXPECT_NE(driver::find<KXCommonGiftView>(), nullptr);
    // The picture changes with the answer, before any new model is bound. The event with the code
    // 1 and the menu id is the page's request to be reloaded.
    EXPECT_TRUE(driver::showsImage(*page->dayGiftImage(), "img_float_giftgeted"));
    EXPECT_THAT(events, ElementsAre(Json::array({1, "18"})));
    // The reload's bind shows it claimed.
    rebind(largeBill(Json::array({pack("181", 0, 1)}), 1));
    EXPECT_TRUE(driver::showsImage(*page->dayGiftImage(), "img_float_giftgeted"));
    // Once the model says claimed, the picture takes no more taps, so a second claim cannot be
    // sent from it.
    EXPECT_FALSE(page->dayGiftImage()->isUserInteractionEnabled());
}

// The generator ends each test's name in "landscape" or "portrait" instead of a bare index.
INSTANTIATE_TEST_SUITE_P(, LargeBillPage, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "landscape" : "portrait"); });

TEST_F(PageHostTest, APortraitLargeBillBoundToAnotherMenuKeepsWhatItShows) {
    os::ui::Screen::main().setSize(kPortraitScreen);
    const auto host = showHost<KXPorContentViewController>();
    const auto page = bind<KXMVPorLargeBillCell>(*host, "18", largeBill(Json::array({pack("181", 0, 1)})));
    ASSERT_NE(page, nullptr);
    // Calls the page directly, past its host, with the event "19" and a model whose list is empty.
    // Had the page taken the model, the list would drop from 1 to 0.
    page->binDataWithEvent("19", pageModels(largeBill(Json::array())), 0);
    EXPECT_EQ(page->listArray().size(), 1u);
    EXPECT_EQ(page->model().menu_id, "18");
}

}  // namespace
}  // namespace kx::test
