/*
 * Compares each pop-up with a stored picture at several screen sizes. A table pairs a picture name
 * with a function that puts the pop-up on the window, and the parameterized test runs every entry
 * at every size. The functions run inside the test, after the fixture exists and the screen size
 * is set, so they can use its items and window.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVExchangeGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVInfiniteSuccessView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVNoSetPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVOptionalGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "tests/KXJOYSDK/PopView/PopTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

// Declared ahead because the Screen alias names the class, and the class in turn needs Screen for
// its parameter type.
class PopPictures;
using Screen = PictureScreen<PopPictures>;

class PopPictures : public PopTest, public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens();

    // The type decides which variant of the result is drawn; the entries below pass different ones
    // with different item counts.
    void showDrawResult(int count, int64_t type) {
        const auto view = make<KXTurnTableGiftView>();
        view->binData(std::make_shared<std::vector<Items>>(items(count)), type);
        view->show();
    }

    Optional_Gift offered(const Items& row, int64_t state) const {
        Optional_Gift gift;
        // Optional_Gift derives from Items, so assigning through the base reference copies the
        // whole row at once, and only the state is left to set.
        static_cast<Items&>(gift) = row;
        gift.state = state;
        return gift;
    }

    /// Tiles of each kind and look, and a tooltip, on a plain panel.
    void showTiles() {
        const auto panel = window->add<os::ui::View>(os::Rect{0, 0, 330, 200});
        panel->setBackgroundColor(os::ui::Color::rgb(250, 235, 211));
        const auto rows = items(4);
        // One state for each column, so that the upper row shows four looks of the same kind of
        // tile.
        const int64_t states[] = {1, 4, 3, 2};
        for (int i = 0; i < 4; ++i) {
            const auto fixed = panel->add<KXMVFixButton>();
            fixed->setFrame({10 + 60.0 * i, 10, 50, 65});
            fixed->setModel(offered(rows[static_cast<std::size_t>(i)], states[i]));
            const auto props = panel->add<KXMVPropsButton>();
            props->setFrame({10 + 60.0 * i, 100, 56, 65});
            props->setModel(rows[static_cast<std::size_t>(i)]);
        }
        // Where a tap on the second tile puts it: beside the tile, as the pages place it.
        const auto tip = make<KXFloatTipView>();
        // The model is set before the frame, because the frame reuses the width and height the
        // tooltip has by then.
        tip->setModel(rows[1]);
        // The second tile starts at 10 + 60 = 70 and is 50 wide, so it ends at 120 and the tooltip
        // starts 5 units further on, at 125. Being added last, it lies over the tiles to its
        // right.
        tip->setFrame({70 + 55, 10, tip->width(), tip->height()});
        panel->addSubview(tip);
        // The children are placed in the panel's own coordinates, so centring the panel last moves
        // them all with it.
        panel->setCenter(window->bounds().center());
    }
};

const std::vector<Screen>& PopPictures::screens() {
    // Built on the first call and kept, so the reference returned stays valid while the tests are
    // being registered. The entry name is also the name of the reference picture; renaming one
    // means renaming the other.
    static const std::vector<Screen> all = {
        {"props-tiles", [](PopPictures& test) { test.showTiles(); }},
        {"props-reward",
         [](PopPictures& test) {
             const auto view = make<KXCommonGiftView>();
             // Two more rewards than the row can show at once, so the picture has a row that
             // continues past its edge.
             view->binData(test.items(7));
             view->show();
         }},
        {"props-draw-result", [](PopPictures& test) { test.showDrawResult(8, 12); }},
        {"props-draw-again", [](PopPictures& test) { test.showDrawResult(3, KXTurnTableGiftView::kDrawAgainType); }},
        {"props-card-claim", [](PopPictures& test) { test.showDrawResult(2, KXTurnTableGiftView::kCardGameType); }},
        {"props-choice",
         [](PopPictures& test) {
             const auto gifts = std::make_shared<std::vector<Optional_Gift>>();
             for (const auto& row : test.items(4)) gifts->push_back(test.offered(row, 3));
             const auto view = make<KXMVOptionalGiftView>();
             view->setGiftArray(gifts);
             view->show();
         }},
        {"props-exchange",
         [](PopPictures& test) {
             KXMVShopGiftModel gift;
             gift.coins = "300";
             gift.items = test.items(3);
             const auto view = make<KXMVExchangeGiftView>();
             view->binData(gift);
             view->show();
         }},
        {"props-nothing-set", [](PopPictures&) { make<KXMVNoSetPopView>()->show(); }},
        {"props-confirm",
         [](PopPictures&) {
             const auto view = make<KXMVPopTipsView>();
             view->setContentString("倒计时5秒之后, 点击充值档位5秒, 确认是否开始! ");
             view->show();
         }},
        {"props-rules",
         [](PopPictures&) {
             const auto view = make<KXMVVoucherRuleView>();
             view->setContentString(
                 "1. 活动期间每日登录即可领取代金券。\n2. 代金券仅限本游戏内使用，过期作废。\n"
                 "3. 每个角色每日限领一次。\n4. 如有疑问请联系客服。");
             view->show();
         }},
        {"props-recharge-success",
         [](PopPictures&) {
             const auto view = make<KXMVInfiniteSuccessView>();
             view->bindModel("600");
             view->show();
         }},
    };
    return all;
}

TEST_P(PopPictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    // Replaces the landscape size the fixture's constructor set, and must come before show, since
    // the views lay themselves out for the current screen.
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, PopPictures,
                         testing::Combine(testing::ValuesIn(PopPictures::screens()), testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test
