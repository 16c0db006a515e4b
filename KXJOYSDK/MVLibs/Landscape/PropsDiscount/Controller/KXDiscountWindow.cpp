/*
 * Connects what a page's subviews report to the purchase, reload and close steps inherited from
 * the gift window, and gives the season pass its own way of loading. The purchase handlers pass
 * through one guard that compares the menu last shown with the chosen one. A picked row either
 * loads an edition or is bound from data already at hand, depending on the chosen menu. Either way
 * of closing ends in the base class's closeClick; the serving one first schedules the pop-up
 * queue's next step.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXDiscountWindow.h"

#include <chrono>

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Text.h"

namespace kx {

using os::Json;

namespace {

constexpr auto kServeQueue = std::chrono::seconds(1);

bool isPrivilegeMenu(const std::string& menu) {
    const auto number = os::text::integerValue(menu);
    return number >= 3 && number <= 5;
}

}  // namespace

void KXDiscountWindow::didCreate() {
    KXGiftsWindow::didCreate();
    const auto text = [](const Json& object, std::string_view key) { return drn_safeStringForKeyPath(object, key); };
    // Orders go for the chosen entry: one made on another entry's page would be placed under the wrong menu.
    const auto order = [this](auto place) {
        // The guard runs when the event arrives, not when the table is built, so it sees the entry
        // chosen at the time of the tap.
        return [this, place](const Json& object) {
            if (showsChosenEntry()) place(object);
        };
    };
    // Assigned after the base class's didCreate, so this table replaces any that was set there.
    events_ = {
        {KXSubviewEventType::order, order([this, text](const Json& object) {
             placeOrder(text(object, "good_id"), text(object, "remarks"), text(object, "title"), text(object, "money"));
         })},
        {KXSubviewEventType::reload, [this](const Json&) { reloadPage(); }},
        {KXSubviewEventType::privilegeOrder, order([this, text](const Json& object) {
             const auto* item = chosenItem();
             const auto menu = item ? item->menu_id : std::string();
             // The levels are keyed by menu id: with menu "4" chosen, object["4"] is the level.
             // The type and key checks come before the lookup, so anything else yields an empty
             // Json.
             const auto level =
                 isPrivilegeMenu(menu) && object.is_object() && object.contains(menu) ? object[menu] : Json();
             const auto good = text(level, "id");
             placeOrder(good, good, text(level, "title"), text(level, "total_money"));
         })},
        {KXSubviewEventType::seasonPassOrder, order([this, text](const Json& object) {
             placeOrder(text(object, "good_id"), text(object, "remark"), text(object, "title"), text(object, "money"));
         })},
        // Only the portrait pages leave for the game's recharge screen; the countdowns and the pop-up
        // queue's hold stay until the next center.
        {KXSubviewEventType::recharge, [this](const Json&) {
             if (!isLandscape()) close(true);
         }},
    };
}

// With no chosen entry or no page shown yet the answer is false, so a purchase is dropped then
// too.
bool KXDiscountWindow::showsChosenEntry() const {
    const auto* chosen = chosenItem();
    return chosen && lastMenu() && lastMenu()->menu_id == chosen->menu_id;
}

void KXDiscountWindow::requestPage(const KXMVMenuItem& item, int64_t subIndex,
                                   std::function<void(const MDict&)> bind) {
    if (item.menu_id != kSeasonPass) return KXGiftsWindow::requestPage(item, subIndex, std::move(bind));
    // The season pass binds as the page models at hand with this edition under "23"; the client keeps
    // no edition.
    viewModel()->findWarOrderListWithInfoModel(
        userInfo(), subIndex,
        [bind = std::move(bind), client = std::weak_ptr(viewModel())](const KXMVWarOrderModel& model) {
            // The binding moves to the main queue, and the view model is held weakly: if it has
            // gone by then, nothing is bound.
            os::dispatch::mainQueue().async([bind, client, model] {
                const auto models = client.lock();
                if (!models) return;
                // This is a copy, so inserting the edition leaves the view model's own map as it
                // was.
                auto data = models->mDict();
                data.insert_or_assign(kSeasonPass, model);
                bind(data);
            });
        },
        nullptr);
}

std::string KXDiscountWindow::backgroundName(int64_t menu) const {
    if (menu == 20) return "bg_infiniterecharge";
    return isLandscape() ? "bg_superdiscount" : "bg_supergifts_dis";
}

void KXDiscountWindow::dropDownPicked(int64_t row) {
    const auto* item = chosenItem();
    if (item && item->menu_id == kSeasonPass) {
        setLastindex(row);
        loadDataSourcesWithItem(*item, row, false);
    } else {
        rebindFromCache(row);
    }
}

void KXDiscountWindow::pageSubMenuPicked(int64_t row) {
    setLastindex(row);
    const auto* item = chosenItem();
    if (item && item->menu_id == kSeasonPass) loadDataSourcesWithItem(*item, row);
}

// Closing

void KXDiscountWindow::closeClick() {
    closeServingQueue();
}

// The other branch names the base class's closeClick explicitly, because the override in this
// class would serve the queue.
void KXDiscountWindow::dissmiss() {
    if (dismissServesQueue())
        closeServingQueue();
    else
        KXGiftsWindow::closeClick();
}

void KXDiscountWindow::closeServingQueue() {
    if (isClosed()) return;
    // The block captures nothing of the window, so the queue is still served if the window is
    // destroyed within that second. The isClosed check above keeps a repeated close from
    // scheduling it twice.
    os::dispatch::mainQueue().after(kServeQueue, [] { KXMVTool::sharedInstance().popLogic(); });
    KXGiftsWindow::closeClick();
}

}  // namespace kx
