#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftsWindow.h"

#include <chrono>
#include <utility>

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsOrder.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Text.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"

namespace kx {

using namespace os::ui;
using os::Json;
using os::dispatch::mainQueue;

namespace {

constexpr auto kRebindMenu = std::chrono::seconds(1);
constexpr int64_t kCustomerService = 22;

bool isPrivilegeMenu(const std::string& menu) {
    const auto number = os::text::integerValue(menu);
    return number >= 3 && number <= 5;
}

}  // namespace

void KXGiftsWindow::didCreate() {
    KXPropsTwinView::didCreate();
    setFrame(panelFrame(Screen::main().bounds().size()));
    const auto text = [](const Json& object, std::string_view key) { return drn_safeStringForKeyPath(object, key); };
    events_ = {
        {KXSubviewEventType::order,
         [this, text](const Json& object) {
             placeOrder(text(object, "good_id"), text(object, "remarks"), text(object, "title"), text(object, "money"));
         }},
        {KXSubviewEventType::reload, [this](const Json&) { reloadPage(); }},
        {KXSubviewEventType::privilegeOrder,
         [this, text](const Json& object) {
             // Only a privilege menu's level is an order of its own; another menu's is an empty good.
             const auto* item = chosenItem();
             const auto menu = item ? item->menu_id : std::string();
             const auto level =
                 isPrivilegeMenu(menu) && object.is_object() && object.contains(menu) ? object[menu] : Json();
             const auto good = text(level, "id");
             placeOrder(good, good, text(level, "title"), text(level, "total_money"));
         }},
        {KXSubviewEventType::recharge, [this](const Json&) { close(true); }},
        {KXSubviewEventType::close, [this](const Json&) { closeClick(); }},
    };
}

const std::shared_ptr<KXMVPropsGiftsViewModel>& KXGiftsWindow::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    return viewModel_;
}

const std::shared_ptr<Label>& KXGiftsWindow::sdkVersion() {
    if (!sdkVersion_) sdkVersion_ = makeVersionLabel();
    return sdkVersion_;
}

KXGiftPageHost& KXGiftsWindow::pageHost() {
    if (!pageHost_) {
        pageHost_ = makeHost();
        pageHost_->setEventHandlerBlock([window = weak(this)](KXSubviewEventType type, const Json& object) {
            // Pages send from the answer queue too: the container is read on the main queue only, and
            // never locked, and so never let go of, elsewhere.
            os::dispatch::onMain([window, type, object] {
                if (const auto self = window.lock()) self->handleSubviewEvenType(type, object);
            });
        });
        pageHost_->setSelectBlock(weakAction(this, [this](int64_t row) { pageSubMenuPicked(row); }));
        pageHost_->setDay_selectBlock(weakAction(this, [this](int64_t row) {
            lastindex_ = row;
            if (const auto* item = chosenItem()) loadDataSourcesWithItem(*item, row);
        }));
    }
    return *pageHost_;
}

// Showing

void KXGiftsWindow::showWithIndex(int64_t index, int64_t subIndex) {
    // The props service core never asks for it; the core's guard is freed all the same.
    if (menuGiftsInfo_.empty()) {
        closed_ = true;
        if (propsCloseBlock_) propsCloseBlock_(0);
        return;
    }
    // The props service core asks only for entries of the list; another index shows the menu alone.
    const bool inList = index >= 0 && static_cast<std::size_t>(index) < menuGiftsInfo_.size();

    const auto host = Application::shared().delegateWindow();
    coverView_ = makeCover(host->bounds());
    setFrame(panelFrame(Screen::main().bounds().size()));
    const auto& version = sdkVersion();
    placeVersion(*version);
    addSubview(version);
    presentOver(*host, coverView_);

    pageHost().setUserInfo(userInfo());
    setMenuUserInfo(userInfo());
    index_ = index;
    lastindex_ = subIndex;
    openingReport_ = true;
    bindMenuAtOpening(menuGiftsInfo_, index);
    if (inList) loadDataSourcesWithItem(menuGiftsInfo_[static_cast<std::size_t>(index)], subIndex);

    auto& center = os::foundation::NotificationCenter::defaultCenter();
    const auto later = [window = weak(this)](void (KXGiftsWindow::*action)()) {
        return [window, action](const os::foundation::Notification&) {
            mainQueue().async([window, action] {
                if (const auto self = window.lock()) ((*self).*action)();
            });
        };
    };
    observers_.push_back(center.addObserver(Application::kDidBecomeActiveNotification, later(&KXGiftsWindow::becameActive)));
    observers_.push_back(center.addObserver(KXPROPSPAYSUCCESSNotification, later(&KXGiftsWindow::refreshData)));
    center.post(KXPROPSOPENPROPSNotification, {{"isopen", "1"}});
}

const KXMVMenuItem* KXGiftsWindow::chosenItem() const {
    if (currentItem_) return &*currentItem_;
    if (menuGiftsInfo_.empty()) return nullptr;
    // Before the menu's first report: the entry opened at, not the first.
    const auto at = static_cast<std::size_t>(index_);
    return at < menuGiftsInfo_.size() ? &menuGiftsInfo_[at] : &menuGiftsInfo_.front();
}

void KXGiftsWindow::menuSelected(const KXMVMenuItem& item, int64_t row) {
    if (closed_) return;
    // A report of the entry already chosen or shown keeps its sub-page: the landscape menu reports its
    // opening entry more than once, before any page has bound.
    const auto same = [&item](const std::optional<KXMVMenuItem>& entry) {
        return entry && entry->menu_id == item.menu_id;
    };
    const bool sameEntry = same(currentItem_) || same(lastMenu_);
    currentItem_ = item;
    index_ = row;
    // The opening's sub-page holds for the menu's first report at any index: callers open menu 9's
    // questionnaire at index 0 too.
    const bool opening = std::exchange(openingReport_, false);
    if (!opening && !sameEntry) lastindex_ = 0;
    loadDataSourcesWithItem(item, lastindex_);
}

// Pages

void KXGiftsWindow::loadDataSourcesWithItem(const KXMVMenuItem& item, int64_t subIndex, bool cancelCountdowns) {
    const auto load = ++latestLoad_;
    requestPage(item, subIndex, weakAction(this, [this, item, subIndex, load](const MDict& data) {
                    if (closed_ || load != latestLoad_) return;
                    bindViewWithItem(item, data, subIndex);
                }));
    // The page on show loses its countdowns now, whatever the answer.
    if (cancelCountdowns && lastMenu_) removeTimeKeyWith(lastMenu_->menu_id + "-");
}

void KXGiftsWindow::requestPage(const KXMVMenuItem& item, int64_t /*subIndex*/,
                                std::function<void(const MDict&)> bind) {
    const auto& role = userInfo();
    const Json dic{{"game_id", role.game_id},
                   {"server_id", role.service_id},
                   {"role_id", role.superrole_id},
                   {"menu_id", item.menu_id},
                   {"super_user_id", role.super_user_id}};
    viewModel()->loadMenuDataWithDic(dic, std::move(bind), nullptr);
}

std::string KXGiftsWindow::backgroundName(int64_t menu) const {
    return menu == 20 ? "bg_infiniterecharge" : menu == 19 ? "bg_luckycard" : "bg_supergifts";
}

void KXGiftsWindow::bindViewWithItem(const KXMVMenuItem& item, const MDict& data, int64_t subIndex) {
    const auto menu = os::text::integerValue(item.menu_id);
    backBgView_->setImage(kit::bundleImage(imageFolder(), backgroundName(menu)));
    bindSubMenu(item, data, subIndex);
    pageHost().bindViewWithEvent(item.menu_id, data, subIndex);
    lastMenu_ = item;
}

void KXGiftsWindow::rebindFromCache(int64_t subIndex) {
    ++latestLoad_;
    lastindex_ = subIndex;
    if (const auto* item = chosenItem()) pageHost().bindViewWithEvent(item->menu_id, viewModel()->mDict(), subIndex);
}

void KXGiftsWindow::removeTimeKeyWith(std::string_view prefix) {
    KXMVCountdown::shareInstance().removeTimeKeyWith(prefix);
}

void KXGiftsWindow::refreshData() {
    if (closed_) return;
    if (const auto* item = chosenItem()) loadDataSourcesWithItem(*item, lastindex_);
}

void KXGiftsWindow::becameActive() {
    // The customer-service page sends the player out to chat; coming back keeps the page as it was.
    if (currentItem_ && os::text::integerValue(currentItem_->menu_id) == kCustomerService) return;
    refreshData();
}

// Events

void KXGiftsWindow::handleSubviewEvenType(KXSubviewEventType type, const Json& object) {
    if (!os::dispatch::isMainThread()) {
        os::dispatch::onMain([window = weak(this), type, object] {
            if (const auto self = window.lock()) self->handleSubviewEvenType(type, object);
        });
        return;
    }
    if (!closed_) events_.handle(type, object);
}

void KXGiftsWindow::reloadPage() {
    refreshData();
    // Refreshes the red dots; the menu's reports load the page again.
    mainQueue().after(kRebindMenu, weakAction(this, [this] {
                          if (!closed_) rebindMenu(menuGiftsInfo_, index_);
                      }));
}

void KXGiftsWindow::placeOrder(const std::string& goodID, const std::string& remark, const std::string& goodName,
                               const std::string& money) {
    // One order at a time: a second tap before the answer places none.
    auto ticket = ordering_.begin();
    if (!ticket) return;
    const auto* item = chosenItem();
    const auto menu = item ? item->menu_id : std::string();
    // The order goes to the game from the answer's queue; it reads nothing of the window.
    viewModel()->commonChargeWithMenuID(
        menu, goodID, remark, userInfo(),
        [role = userInfo(), goodID, goodName, money, ticket](const Json& data) {
            chargeWithOrderID(role, drn_safeStringForKeyPath(data, "order_id"),
                              drn_safeStringForKeyPath(data, "remark"), goodID, goodName, money);
        },
        [ticket](const auto&) {});
}

// Closing

void KXGiftsWindow::closeClick() {
    close(false);
}

void KXGiftsWindow::close(bool forRecharge) {
    if (std::exchange(closed_, true)) return;
    observers_.clear();
    if (propsCloseBlock_) propsCloseBlock_(forRecharge ? 1 : 0);
    // Leaving for the recharge screen keeps the countdowns, and the pop-up queue held.
    if (!forRecharge) removeTimeKeyWith("");
    mainQueue().async([self = shared(this), forRecharge] {
        if (!forRecharge)
            os::foundation::NotificationCenter::defaultCenter().post(KXPROPSOPENPROPSNotification, {{"isopen", "0"}});
        if (self->coverView_) self->coverView_->removeFromSuperview();
        self->removeFromSuperview();
    });
}

}  // namespace kx
