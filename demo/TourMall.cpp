// The tour's visit to the props mall: its pages in both layouts, the daily gift, and a row bought
// and paid. The game asks for the props centers' own pages ("oc_prop" "1") for the visit only.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXCommonGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMallView.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXResourcesPropsModel.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorPropsMallView.h"
#include "common/Settings.h"
#include "demo/Tour.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/foundation/PropertyList.h"
#include "os/ui/Driver.h"
#include "os/ui/ListView.h"
#include "os/ui/Screen.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

std::shared_ptr<kx::KXMallWindow> mall() {
    return driver::find<kx::KXMallWindow>();
}

}  // namespace

void Tour::visitTheMall() {
    std::printf("Visit the props mall\n");
    const auto before = setting("oc_prop");
    configure("oc_prop", "1");

    walkTheMall("landscape");
    buyInTheMall();
    closeTheMall();

    // Turned, the same mall comes as a strip of tabs above the page.
    auto& screen = os::ui::Screen::main();
    const auto size = screen.bounds().size();
    screen.setSize({size.height, size.width});
    walkTheMall("portrait");
    closeTheMall();
    screen.setSize(size);

    configure("oc_prop", before);
    pause(2s);
}

void Tour::walkTheMall(const std::string& layout) {
    // The mall takes a second opening only once its guard has passed.
    pause(2s);
    kx::MVLCoreEntity::sharedInstance().kxmv_openResourceStore();
    pause(0s);
    const auto window = mall();
    if (!window) throw std::runtime_error("the mall did not open");
    picture("mall-" + layout);
    claimTheDailyGift();

    for (const auto& item : window->menuHallInfo()) {
        if (item.menu_id == window->lastMenu().value_or(kx::KXMVMenuItem{}).menu_id) continue;
        tapTab(item.menu_name);
        if (window->lastMenu().value_or(kx::KXMVMenuItem{}).menu_id != item.menu_id)
            throw std::runtime_error("the tab " + item.menu_name + " did not show its page");
        picture("mall-" + layout + "-" + item.menu_id);
    }
    // Back to the first page for what follows.
    tapTab(window->menuHallInfo().front().menu_name);
}

void Tour::tapTab(const std::string& caption) {
    tapEntry(mall()->propsMenuVC(), caption);
}

void Tour::claimTheDailyGift() {
    const auto page = mall()->pageHost().page();
    const auto& button = page->dayGiftImage();
    if (!driver::showsImage(*button, kx::KXPropsPageCell::kDayGiftUnclaimed) ||
        !button->isUserInteractionEnabled()) {
        std::printf("  (this page has no daily gift to claim)\n");
        return;
    }
    tap(button, "the daily gift");
    const auto gift = driver::find<kx::KXCommonGiftView>();
    if (!gift) throw std::runtime_error("the daily gift's rewards did not show");
    picture("mall-daily-gift");
    tap(gift->sureBtn(), "the rewards' button");
    if (driver::showsImage(*mall()->pageHost().page()->dayGiftImage(), kx::KXPropsPageCell::kDayGiftUnclaimed))
        throw std::runtime_error("the daily gift still shows as unclaimed");
}

void Tour::buyInTheMall() {
    // The first cabinet that is for sale: its button asks "<price>元激活".
    const auto page = mall()->pageHost().page();
    const auto forSale = [&] {
        return driver::findIf<os::ui::Button>(
            [](const os::ui::View& view) { return view.displayedText().ends_with("元激活"); }, page);
    };
    const auto cabinets =
        kx::KXPropsPageCell::pageModel<kx::KXResourcesPropsModel>(mall()->viewModel()->mDict(), "11");
    for (const auto& row : cabinets.menu_info.list) {
        if (forSale()) break;
        tap(driver::findText(row.title, page), "the cabinet " + row.title);
    }
    const auto buy = forSale();
    if (!buy) throw std::runtime_error("no cabinet is for sale");
    tap(buy, buy->displayedText());
    expect("getPaySuccessCallBack");
    pause(1s);
    picture("mall-paid");
}

void Tour::closeTheMall() {
    const auto window = mall();
    if (const auto landscape = std::dynamic_pointer_cast<kx::KXMVPropsMallView>(window))
        tap(landscape->closeButton(), "the mall's close button");
    else if (const auto portrait = std::dynamic_pointer_cast<kx::KXPorPropsMallView>(window))
        tap(portrait->closeButton(), "the mall's close button");
    if (mall()) throw std::runtime_error("the mall did not close");
}

}  // namespace demo
