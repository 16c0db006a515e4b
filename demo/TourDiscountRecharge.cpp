// The tour's turn of the unlimited recharge in the discount center: the tip, the countdown, a few taps
// under the coin rain, and the won amount.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVInfiniteSuccessView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPopTipsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVInfiniteRechargeCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXDiscountWindow.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorInfiniteRechargeCell.h"
#include "demo/Tour.h"
#include "os/ui/Driver.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

/// The selected tile of the recharge page on show, or null.
os::ui::ViewPtr selectedTile(kx::KXDiscountWindow& window) {
    const auto page = window.pageHost().page();
    if (const auto landscape = std::dynamic_pointer_cast<kx::KXMVInfiniteRechargeCell>(page))
        return landscape->selectedBtn();
    if (const auto portrait = std::dynamic_pointer_cast<kx::KXMVPorInfiniteRechargeCell>(page))
        return portrait->selectedBtn();
    return nullptr;
}

}  // namespace

void Tour::playAnInfiniteRecharge(kx::KXDiscountWindow& window, const std::string& layout) {
    for (const auto& item : window.menuGiftsInfo()) {
        if (item.menu_id != "20") continue;
        // The landscape column holds more entries than it shows: swipe up to this one.
        auto& column = window.propsMenu().list();
        for (int swipe = 0; layout == "landscape" && swipe < 4; ++swipe) {
            const auto entry = driver::findText(item.menu_name, os::ui::shared(&column));
            if (entry && column.bounds().contains(column.convertFrom(driver::centerOf(*entry), nullptr))) break;
            driver::dragBy(os::ui::shared(&column), {0, -column.height() / 2});
            pause(0s);
        }
        tapEntry(window.propsMenu(), item.menu_name);
    }
    const auto tile = selectedTile(window);
    if (!tile) {
        // Another process's sandbox may offer no recharge, or no amount that plays.
        std::printf("  skipped: no unlimited recharge to play\n");
        return;
    }
    picture("discount-center-" + layout + "-20");
    tap(tile, "the selected amount");
    const auto tip = driver::find<kx::KXMVPopTipsView>();
    if (!tip) {
        std::printf("  skipped: no chance left to play\n");
        return;
    }
    picture("discount-center-" + layout + "-20-tip");
    tap(tip->sureBtn(), "确 定");
    pause(2s);
    picture("discount-center-" + layout + "-20-countdown");
    pause(5s);
    // The reload after the start has built the tiles anew.
    for (int taps = 0; taps < 12; ++taps) tap(selectedTile(window), "the selected amount");
    pause(300ms);
    picture("discount-center-" + layout + "-20-rain");
    pause(5s);
    const auto result = driver::find<kx::KXMVInfiniteSuccessView>();
    if (!result) throw std::runtime_error("the turn showed no amount");
    picture("discount-center-" + layout + "-20-result");
    tap(result->sureBtn(), "the amount's confirmation");
    pause(1s);
}

}  // namespace demo
