// The tour's visit to the gift center: opened from the entrance bar, every entry of its menu in both
// layouts with a drop-down's levels in landscape, and the message badge's way to the customer-service
// page. The game asks for the props centers' own pages ("oc_prop" "1") for the visit only.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVPopupEnterView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXMVPorPropsGiftsView.h"
#include "demo/Tour.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

std::shared_ptr<kx::KXGiftsWindow> center() {
    return driver::find<kx::KXGiftsWindow>();
}

std::string shownMenu() {
    const auto window = center();
    return window && window->lastMenu() ? window->lastMenu()->menu_id : "";
}

}  // namespace

void Tour::visitTheGiftCenter() {
    std::printf("Visit the gift center\n");
    const auto before = setting("oc_prop");
    configure("oc_prop", "1");

    openTheGiftCenter();
    walkTheGiftCenter("landscape");
    closeTheGiftCenter();

    // Turned, the same center comes as a strip of tabs above the page.
    auto& screen = os::ui::Screen::main();
    const auto size = screen.bounds().size();
    screen.setSize({size.height, size.width});
    openTheGiftCenter();
    walkTheGiftCenter("portrait");
    closeTheGiftCenter();
    screen.setSize(size);

    // The message badge, which the push server raised, leads to the customer-service page.
    auto& badge = kx::KXMVMessageNoticeView::sharedInstance();
    if (badge.superview()) {
        pause(2s);
        tap(shared(&badge), "the message badge");
        pause(1s);
        if (shownMenu() != "22") throw std::runtime_error("the message badge did not open the customer-service page");
        picture("gift-center-service");
        closeTheGiftCenter();
    }
    visitTheDailyWelfare();
    answerTheQuestionnaire();

    buyATimeLimitedGift();
    visitTheDiscountCenter();

    configure("oc_prop", before);
    pause(2s);
}

void Tour::openTheGiftCenter() {
    // A center takes a second opening only once its guard has passed.
    pause(2s);
    kx::MVLCoreEntity::sharedInstance().kxmv_openGmShop();
    pause(0s);
    // With "propmall_position" set, the game's button asks for the entrance bar first.
    if (const auto bar = driver::find<kx::KXMVPopupEnterView>()) {
        picture("entrance-bar");
        tap(driver::findTag<os::ui::Button>(0, bar), "the gift center's icon");
        pause(1s);
    }
    if (!center()) throw std::runtime_error("the gift center did not open");
}

void Tour::walkTheGiftCenter(const std::string& layout) {
    const auto window = center();
    picture("gift-center-" + layout);
    const auto landscape = std::dynamic_pointer_cast<kx::KXMVPropsGiftsView>(window);
    for (const auto& item : window->menuGiftsInfo()) {
        if (item.menu_id != shownMenu()) {
            // An open drop-down covers the entries below its own: tapping that entry again folds it.
            if (landscape && landscape->bgImage()->superview() && !landscape->bgImage()->isHidden())
                tapEntry(window->propsMenu(), window->currentItem()->menu_name);
            tapEntry(window->propsMenu(), item.menu_name);
            if (shownMenu() != item.menu_id)
                throw std::runtime_error("the entry " + item.menu_name + " did not show its page");
        }
        picture("gift-center-" + layout + "-" + item.menu_id);
        claimOnTheWelfareGrid(item.menu_id, layout);
        // A privilege menu's levels, from the drop-down under its entry.
        if (landscape && landscape->bgImage()->superview() && !landscape->bgImage()->isHidden()) {
            const auto& levels = landscape->subMenuView().menuInfo().list;
            if (levels.size() > 1) {
                tap(driver::findText(levels[1].title, landscape->bgImage()), "the level " + levels[1].title);
                if (window->pageHost().indexRow() != 1) throw std::runtime_error("the level did not show");
                picture("gift-center-" + layout + "-" + item.menu_id + "-level");
            }
        }
    }
}

void Tour::closeTheGiftCenter() {
    const auto window = center();
    if (const auto landscape = std::dynamic_pointer_cast<kx::KXMVPropsGiftsView>(window))
        tap(landscape->closeButton(), "the gift center's close button");
    else if (const auto portrait = std::dynamic_pointer_cast<kx::KXMVPorPropsGiftsView>(window))
        tap(portrait->closeButton(), "the gift center's close button");
    if (center()) throw std::runtime_error("the gift center did not close");
}

}  // namespace demo
