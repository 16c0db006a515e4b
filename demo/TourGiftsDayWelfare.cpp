// The gift tour's visit to the daily welfare and customer service, in both layouts: a sign-in, an
// exchange for coins, a booking, and the service site's greeting.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVExchangeGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftsWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDayWelfareCell.h"
#include "demo/Tour.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "os/web/WebView.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

// Looks the center up anew on each call; the result is null while none is open.
std::shared_ptr<kx::KXGiftsWindow> giftCenter() {
    return driver::find<kx::KXGiftsWindow>();
}

/// The shown page's parts that the tour taps, whichever layout it is in.
struct DayPage {
    std::shared_ptr<kx::KXDayChildBtn> firstStep;
    std::shared_ptr<os::ui::Button> shopTab, recommendedTab;
};

// Tries the shown page as the landscape cell, then as the portrait one, and throws if it is
// neither or no center is open. The page must already hold at least one sign-in step, because the
// first is taken by index.
DayPage dayPage() {
    const auto page = giftCenter() ? giftCenter()->pageHost().page() : nullptr;
    if (const auto landscape = std::dynamic_pointer_cast<kx::KXDayWelfareCell>(page))
        return {landscape->numsArray()[0], landscape->shopBtn(), landscape->recordBtn()};
    if (const auto portrait = std::dynamic_pointer_cast<kx::KXPorDayWelfareCell>(page))
        return {portrait->numsArray()[0], portrait->shopBtn(), portrait->recordBtn()};
    throw std::runtime_error("the daily-welfare page did not show");
}

}  // namespace

// Only the landscape round signs in, exchanges and books; the portrait one looks at the page and
// its shop tab. Each round opens and closes its own center, so the screen turns while none is
// open.
void Tour::visitTheDailyWelfare() {
    std::printf("Sign in, exchange and book on the daily welfare\n");
    walkTheDailyWelfare("landscape", true);
    auto& screen = os::ui::Screen::main();
    const auto size = screen.bounds().size();
    // Width and height trade places: 800 by 400 becomes 400 by 800.
    screen.setSize({size.height, size.width});
    walkTheDailyWelfare("portrait", false);
    screen.setSize(size);
    greetOnTheServiceSite();
}

void Tour::walkTheDailyWelfare(const std::string& layout, bool act) {
    openTheGiftCenter();
    tapEntry(giftCenter()->propsMenu(), "每日福利");
    auto page = dayPage();
    picture("daily-welfare-" + layout);
    if (act) {
        // With any other caption the sign-in is passed over and the walk goes on to the shop.
        if (page.firstStep->statusLabel()->text() == "签到") {
            tap(page.firstStep, "the first sign-in");
            picture("daily-welfare-signed-in");
        }
        // Looked up again, because the parts in page were taken before the sign-in and the shown
        // page may have changed since.
        tap(dayPage().shopTab, "the coin shop's tab");
        // The search stays inside this gift's cell, so the same caption in another row is not hit.
        tap(driver::within(driver::cellShowing("小金币包")).findText("兑 换"), "the gift's exchange button");
        const auto exchange = driver::find<kx::KXMVExchangeGiftView>();
        if (!exchange) throw std::runtime_error("the exchange pop-up did not open");
        picture("daily-welfare-exchange");
        tap(exchange->sureBtn(), "the exchange pop-up's button");
        pause(1s);
        pause(0s);
        // Success is read from the pop-up being gone: one still open after the pauses counts as a
        // failed exchange.
        if (driver::find<kx::KXMVExchangeGiftView>()) throw std::runtime_error("the exchange did not go through");
        picture("daily-welfare-exchanged");
        tap(dayPage().recommendedTab, "the recommended games' tab");
        // Booking is optional: without this button the tap and its picture are left out.
        if (const auto book = driver::within(driver::cellShowing("星海远征")).findText("预约")) {
            tap(book, "the book button");
            picture("daily-welfare-booked");
        }
    } else {
        tap(page.shopTab, "the coin shop's tab");
        picture("daily-welfare-" + layout + "-shop");
    }
    closeTheGiftCenter();
}

void Tour::greetOnTheServiceSite() {
    // The web engine draws on a display; without one the page cannot load.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::printf("  customer service: skipped, the web engine has no display (run under xvfb-run -a)\n");
        return;
    }
    openTheGiftCenter();
    tapEntry(giftCenter()->propsMenu(), "客服中心");
    const auto web = driver::find<os::web::WebView>(giftCenter());
    if (!web) throw std::runtime_error("the customer-service page did not show");
    const auto greeted = [&] {
        bool answered = false;
        std::string text;
        web->evaluateScript("document.getElementById('user').textContent", [&](const os::Json& value, const auto&) {
            text = os::textOf(value);
            answered = true;
        });
        os::runloop::runUntil([&] { return answered; }, 5s);
        return text.starts_with("您好");
    };
    // The page may still be loading, so the script is run again and again for up to 10 seconds.
    // Only the start of the text is compared; what follows 您好 does not matter.
    if (!os::runloop::runUntil(greeted, 10s)) throw std::runtime_error("the service site did not greet the player");
    picture("customer-service");
    closeTheGiftCenter();
}

}  // namespace demo
