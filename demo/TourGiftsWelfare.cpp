// The gift center's claim grids on the tour's walk through its entries: an online-time row and a
// holiday tier claimed in each layout, then shown claimed after the reload.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXHolidayChildCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOWRow.h"
#include "demo/Tour.h"
#include "os/ui/Driver.h"
#include "os/ui/ListView.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

/// The topmost shown row or card whose claim button takes taps and lies inside its list.
template <class Cell>
std::shared_ptr<Cell> claimable() {
    std::shared_ptr<Cell> found;
    for (const auto& cell : driver::findAll<Cell>()) {
        const auto& button = *cell->getBtn();
        const auto* list = cell->template ancestorOfType<os::ui::ListView>();
        if (!button.isUserInteractionEnabled() || !list ||
            !list->bounds().contains(list->convertFrom(driver::centerOf(button), nullptr)))
            continue;
        const auto at = [](const Cell& each) { return std::pair(each.frame().y, each.frame().x); };
        if (!found || at(*cell) < at(*found)) found = cell;
    }
    return found;
}

/// Scrolls the list of the grid's cells down a screen at a time until one can be claimed.
template <class Cell>
std::shared_ptr<Cell> findClaimable(const std::function<void()>& settle) {
    for (int page = 0; page < 6; ++page) {
        if (auto cell = claimable<Cell>()) return cell;
        const auto any = driver::find<Cell>();
        auto* list = any ? any->template ancestorOfType<os::ui::ListView>() : nullptr;
        if (!list) return nullptr;
        list->setContentOffset({0, list->contentOffset().y + list->height()});
        settle();
    }
    return nullptr;
}

}  // namespace

void Tour::claimOnTheWelfareGrid(const std::string& menu, const std::string& layout) {
    const auto name = "gift-center-" + layout + "-" + menu + "-claimed";
    const auto settle = [this] { pause(0s); };
    if (menu == "8") {
        const auto row = findClaimable<kx::KXOWRow>(settle);
        // Another process's sandbox may offer nothing to claim.
        if (!row) {
            std::printf("  (no online-time row to claim)\n");
            return;
        }
        const auto tid = row->listmodel().tid;
        tap(row->getBtn(), "一键领取 of " + row->listmodel().online_times + " minutes");
        pause(2s);
        const auto again =
            driver::findIf<kx::KXOWRow>([&](const kx::KXOWRow& each) { return each.listmodel().tid == tid; });
        if (!again || again->getBtn()->isUserInteractionEnabled())
            throw std::runtime_error("the claimed row still takes a claim");
        picture(name);
    } else if (menu == "10") {
        const auto card = findClaimable<kx::KXHolidayChildCell>(settle);
        if (!card) {
            std::printf("  (no holiday tier to claim)\n");
            return;
        }
        const auto id = card->model().ID;
        tap(card->getBtn(), "领 取 of " + card->model().title);
        pause(2s);
        const auto again = driver::findIf<kx::KXHolidayChildCell>(
            [&](const kx::KXHolidayChildCell& each) { return each.model().ID == id; });
        if (!again || again->getBtn()->currentTitle() != "已领取")
            throw std::runtime_error("the claimed tier does not show 已领取");
        picture(name);
    }
}

}  // namespace demo
