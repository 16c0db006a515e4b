// The tour's visit to the discount center: in each layout it opens on the game's call, goes to the
// large bill and buys a pack through the channel simulator, which then reads bought, and claims a
// privilege level.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPropsDiscountView.h"
#include "demo/Tour.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

std::shared_ptr<kx::KXDiscountWindow> discountCenter() {
    return driver::find<kx::KXDiscountWindow>();
}

std::string shownMenu() {
    const auto window = discountCenter();
    return window && window->lastMenu() ? window->lastMenu()->menu_id : "";
}

std::shared_ptr<os::ui::Button> packForSale(const os::ui::ViewPtr& page) {
    return driver::findIf<os::ui::Button>([](const os::ui::View& view) { return view.displayedText() == "购买"; },
                                          page);
}

}  // namespace

void Tour::visitTheDiscountCenter() {
    std::printf("Visit the discount center\n");
    auto& screen = os::ui::Screen::main();
    const auto size = screen.bounds().size();
    for (const auto* layout : {"landscape", "portrait"}) {
        if (std::string(layout) == "portrait") screen.setSize({size.height, size.width});
        buyInTheDiscountCenter(layout);
    }
    screen.setSize(size);
}

void Tour::buyInTheDiscountCenter(const std::string& layout) {
    // A center takes a second opening only once its guard has passed.
    pause(2s);
    kx::MVLCoreEntity::sharedInstance().kxmv_openSuperDiscount();
    pause(1s);
    const auto window = discountCenter();
    if (!window) throw std::runtime_error("the discount center did not open");
    picture("discount-center-" + layout);
    playAnInfiniteRecharge(*window, layout);
    if (shownMenu() != "18") {
        for (const auto& item : window->menuGiftsInfo())
            if (item.menu_id == "18") tapEntry(window->propsMenu(), item.menu_name);
    }
    if (shownMenu() != "18") throw std::runtime_error("the large bill did not show");
    picture("discount-center-" + layout + "-18");

    if (server_) {
        const auto page = window->pageHost().page();
        const auto buy = packForSale(page);
        if (!buy) throw std::runtime_error("no pack is for sale");
        // The channel's server tells the platform's server of the payment before the game hears of it.
        tap(buy, "购买");
        expect("getPaySuccessCallBack");
        pause(2s);
        if (buy->displayedText() != "已购买")
            throw std::runtime_error("the paid pack does not read bought");
        picture("discount-center-" + layout + "-bought");
    }
    playTheLuckyCards(*window, layout);

    visitTheSeasonPass(layout);
    claimAPrivilegeLevel(*window, layout);

    if (const auto landscape = std::dynamic_pointer_cast<kx::KXMVPropsDiscountView>(window))
        tap(landscape->closeButton(), "the discount center's close button");
    else if (const auto portrait = std::dynamic_pointer_cast<kx::KXPorPropsDiscountView>(window))
        tap(portrait->closeButton(), "the discount center's close button");
    if (discountCenter()) throw std::runtime_error("the discount center did not close");
}

}  // namespace demo
