// The tour's turn on the lucky cards of the discount center: a guess in the card game, and in the
// first layout the claim of an online-time token rule in the token pop-up.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVBuyLuckFlopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVLuckyCardCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVThumbCardView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorLuckyCardCell.h"
#include "demo/Tour.h"
#include "os/ui/Driver.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

struct LuckyButtons {
    std::shared_ptr<os::ui::Button> start, tokens;
};

LuckyButtons luckyButtons(const std::shared_ptr<kx::KXPropsPageCell>& page) {
    if (const auto lan = std::dynamic_pointer_cast<kx::KXMVLuckyCardCell>(page))
        return {lan->startBtn(), lan->buyButton()};
    if (const auto por = std::dynamic_pointer_cast<kx::KXMVPorLuckyCardCell>(page))
        return {por->startBtn(), por->buyButton()};
    throw std::runtime_error("the lucky cards did not show");
}

}  // namespace

void Tour::playTheLuckyCards(kx::KXDiscountWindow& window, const std::string& layout) {
    for (const auto& item : window.menuGiftsInfo()) {
        if (item.menu_id != "19") continue;
        // The landscape column lists it below the large bill: scroll it up into sight.
        auto& column = window.propsMenu().list();
        for (int swipe = 0; swipe < 4; ++swipe) {
            const auto tab = driver::findText(item.menu_name, shared(&column));
            if (tab && column.bounds().contains(column.convertFrom(driver::centerOf(*tab), nullptr))) break;
            driver::dragBy(shared(&column), {0, -column.height() / 2});
            pause(1s);
        }
        tapEntry(window.propsMenu(), item.menu_name);
    }
    const auto buttons = luckyButtons(window.pageHost().page());
    picture("discount-center-" + layout + "-19");

    // The game shows the prize card, turns and shuffles the cards, and takes a pick after four seconds.
    tap(buttons.start, "the lucky cards' start button");
    const auto game = driver::find<kx::KXMVThumbCardView>();
    if (!game) throw std::runtime_error("the card game did not open");
    pause(4s, "the cards' shuffle");
    tap(game->cardLeft(), "the left card");
    pause(1500ms, "the guess's result");
    picture("lucky-card-game-" + layout);
    const bool won = game->restartButton()->currentTitle() == kx::KXMVThumbCardView::kPlayAgain;
    if (won) {
        pause(1500ms, "the reward");
        const auto reward = driver::find<kx::KXTurnTableGiftView>();
        if (!reward) throw std::runtime_error("the won card shows no reward");
        tap(reward->sureBtn(), "the reward's button");
        tap(game->topView(), "above the cards");
    } else {
        tap(game->restartButton(), kx::KXMVThumbCardView::kStartOver);
    }
    if (driver::find<kx::KXMVThumbCardView>()) throw std::runtime_error("the card game did not close");

    // Tokens for time online, claimed in the token pop-up; a rule is claimed once.
    tap(buttons.tokens, "the lucky cards' token counts");
    const auto tokens = driver::find<kx::KXMVBuyLuckFlopView>();
    if (!tokens) throw std::runtime_error("the token pop-up did not open");
    if (const auto claim = driver::findText(kx::KXMVLuckFlopSubViewCell::kClaim, tokens)) {
        tap(claim, kx::KXMVLuckFlopSubViewCell::kClaim);
        pause(1s);
        if (driver::findText(kx::KXMVLuckFlopSubViewCell::kClaim, tokens))
            throw std::runtime_error("the claimed rule does not read claimed");
        picture("lucky-card-tokens-" + layout);
    }
    tap(tokens->closeBtn(), "the token pop-up's close button");
}

}  // namespace demo
