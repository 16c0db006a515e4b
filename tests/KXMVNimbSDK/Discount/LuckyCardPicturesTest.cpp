/*
 * Brings the lucky cards page and its pop-ups to fixed states and compares each with a reference
 * picture, at every size in kPictureScreens. Each screen pairs a name with a function that drives
 * the fixture there; all of them begin with show, directly or through startGame. Changes to the
 * sandbox's menus come before show, so that the page loads with them. Times are fixed steps of the
 * clock, which keeps animations at the same point in each run.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVBuyLuckFlopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVLuckyCardCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVThumbCardView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorLuckyCardCell.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Discount/DiscountCenterTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

using os::Json;
namespace driver = os::ui::driver;

// Declared ahead because Screen names the class, and the class in turn takes Screen as part of its
// test parameter.
class LuckyCardPictures;
using Screen = PictureScreen<LuckyCardPictures>;

/// The lucky cards in the discount center: each card chosen, a run in progress, the card game as it
/// reveals and once won or lost, and the token pop-up.
class LuckyCardPictures : public DiscountCenterTest,
                          public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens() {
        // A local static is built at the first call, so the list is ready when the suite is
        // instantiated, which happens before main.
        static const std::vector<Screen> all = {
            {"lucky-card-platinum", [](LuckyCardPictures& test) { test.show(); }},
            {"lucky-card-supreme",
             [](LuckyCardPictures& test) {
                 test.show();
                 // False picks the supreme card.
                 driver::tap(test.card(false));
             }},
            {"lucky-card-run",
             [](LuckyCardPictures& test) {
                 // Puts a run of the supreme card at two steps; it has to be in place before the
                 // page loads.
                 test.server.patchFixture("props_menus",
                                          {{"19", {{"menu_info", {{"config", {{"zz_progress_bar", 2}}}}}}}});
                 test.show();
             }},
            {"lucky-card-tokens",
             [](LuckyCardPictures& test) {
                 test.show();
                 driver::tap(test.tokensButton());
             }},
            {"lucky-card-game-revealing",
             [](LuckyCardPictures& test) {
                 test.startGame();
                 // Stops the clock while the cards are still being revealed; playGame waits 4 s
                 // before it picks.
                 test.advance(800ms);
             }},
            {"lucky-card-game-won", [](LuckyCardPictures& test) { test.playGame(true); }},
            {"lucky-card-game-lost", [](LuckyCardPictures& test) { test.playGame(false); }},
        };
        return all;
    }

    void show() {
        server.inject("/boot/redlist",
                      sandbox::Fault::answer(sandbox::Response::success({{"list", Json::array()}})));
        reportRole();
        std::shared_ptr<KXDiscountWindow> window;
        // The window's class follows the orientation, which is why the test sets the screen's size
        // before it calls show.
        if (os::ui::Application::shared().isLandscape())
            window = os::ui::make<KXMVPropsDiscountView>();
        else
            window = os::ui::make<KXPorPropsDiscountView>();
        window->setUserInfo(*core.roleModel());
        window->setMenuGiftsInfo(entries({"19", "18", "20"}));
        window->showWithIndex(0);
        settle();
    }
    std::shared_ptr<os::ui::Button> card(bool platinum);
    std::shared_ptr<os::ui::Button> tokensButton();
    void startGame();
    /// A pick of the right card, and its result.
    void playGame(bool right) {
        // Here `right` is the outcome of the guess and not a side: the same card is tapped for a
        // win and for a loss. The list holds a single outcome, enough for the one guess made.
        server.patchFixture("props_menus", {{"19", {{"guesses", {{"1", Json::array({right})}}}}}});
        startGame();
        // The pick waits until the reveal is over.
        advance(4s);
        driver::tap(driver::find<KXMVThumbCardView>()->cardRight());
        settle();
        // The center refreshes its menu a second after the reload: its answers come before the clock
        // moves on, so that the page's pointers start alike in every run.
        advance(1s);
        advance(500ms);
    }
};

template <class F>
auto withPage(const std::shared_ptr<KXDiscountWindow>& center, F f) {
    // Expects the lucky cards to be on show. The two pages are separate classes, so `f` is generic
    // and must return the same type for both.
    const auto page = center->pageHost().page();
    if (const auto lan = std::dynamic_pointer_cast<KXMVLuckyCardCell>(page)) return f(*lan);
    return f(*std::dynamic_pointer_cast<KXMVPorLuckyCardCell>(page));
}

std::shared_ptr<os::ui::Button> LuckyCardPictures::card(bool platinum) {
    return withPage(center(),
                    [&](auto& page) { return platinum ? page.baijinButton() : page.zhizunButton(); });
}

std::shared_ptr<os::ui::Button> LuckyCardPictures::tokensButton() {
    return withPage(center(), [](auto& page) { return page.buyButton(); });
}

void LuckyCardPictures::startGame() {
    show();
    // No card is tapped first, so the game starts with the one that is chosen when the page opens.
    driver::tap(withPage(center(), [](auto& page) { return page.startBtn(); }));
    settle();
}

TEST_P(LuckyCardPictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    // Lets whatever the screen's function started come to rest before the picture is taken.
    settle();
    // The push channel's message notice comes in its own time, and pulses from then on.
    if (const auto notice = os::ui::driver::find<KXMVMessageNoticeView>()) notice->removeFromSuperview();
    expectPicture(screen.name);
}

// Each screen is paired with each size, and every pair is a test of its own.
INSTANTIATE_TEST_SUITE_P(Screens, LuckyCardPictures,
                         testing::Combine(testing::ValuesIn(LuckyCardPictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test
