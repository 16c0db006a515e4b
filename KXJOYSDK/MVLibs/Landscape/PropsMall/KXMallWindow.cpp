/*
 * Runs the mall window from showing to closing and ties the menu, the page host and the requests
 * together. A pick in the menu sets the chosen entry and loads its models; the answer is bound to
 * the page host if that entry is still the chosen one. Events come back from the pages: `reload`
 * loads again and `buy` places an order, whose answer starts the charge. `index_` and
 * `currentItem_` say what is chosen, `lastMenu_` what is on show, and `closed_` stops late work.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallWindow.h"

#include <chrono>
#include <utility>

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsOrder.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "os/ui/ViewController.h"
#include "os/ui/Window.h"

namespace kx {

using namespace os::ui;
using os::Json;
using os::dispatch::mainQueue;

namespace {

// How long after a page's reload event the menu is bound again.
constexpr auto kReloadAgain = std::chrono::seconds(1);

/// What the order request reads of the bought row.
struct OrderedRow {
    std::string ID;
};

}  // namespace

void KXMallWindow::didCreate() {
    KXPropsTwinView::didCreate();
    placeWindow();
    // The handlers can hold plain `this` because the table belongs to the window itself.
    events_ = {{KXSubviewEventType::reload, [this](const Json&) { reloadPage(); }},
               {KXSubviewEventType::buy, [this](const Json& row) { placeOrder(row); }}};
}

void KXMallWindow::placeWindow() {
    // Run at creation and again at each showing, so the frame follows the screen's size at that
    // moment.
    setFrame(panelFrame(Screen::main().bounds().size()));
}

const std::shared_ptr<KXMVPropsGiftsViewModel>& KXMallWindow::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    return viewModel_;
}

const std::shared_ptr<Label>& KXMallWindow::sdkVersion() {
    if (!sdkVersion_) sdkVersion_ = makeVersionLabel();
    return sdkVersion_;
}

KXMallMenu& KXMallWindow::propsMenuVC() {
    if (!propsMenuVC_) {
        propsMenuVC_ = makeMenu();
        // Set as soon as the menu exists, so that the selection made by its first bind is already
        // heard.
        propsMenuVC_->setCellMenuSelectedBlock(
            weakAction(this, [this](const KXMVMenuItem& item, int64_t index) {
                // The choice is stored before the load, because the answer is checked against
                // `chosenItem()`.
                currentItem_ = item;
                index_ = index;
                loadDataSourcesWithItem(item);
            }));
    }
    return *propsMenuVC_;
}

KXPropsPageHost& KXMallWindow::pageHost() {
    if (!pageHost_) {
        pageHost_ = makeHost();
        pageHost_->setEventHandlerBlock(weakAction(this, &KXMallWindow::handleSubviewEvenType));
    }
    return *pageHost_;
}

// Showing

void KXMallWindow::showWithIndex(int64_t index) {
    // The props service core never asks for it; the core's guard is freed all the same.
    if (menuHallInfo_.empty()) {
        // With no entries nothing is put on screen, so `close()` and its closing notification are
        // bypassed. The flag still makes a later `close()` return at once, which keeps the block
        // from running twice.
        closed_ = true;
        if (closeBlock_) closeBlock_();
        return;
    }
    // An index out of range falls back to the first entry: 7 with five entries opens entry 0.
    if (index < 0 || static_cast<std::size_t>(index) >= menuHallInfo_.size()) index = 0;

    const auto host = Application::shared().delegateWindow();
    coverView_ = makeCover(host->bounds());
    placeWindow();
    const auto& version = sdkVersion();
    placeVersion(*version);
    addSubview(version);
    presentOver(*host, coverView_);

    // Set before the load below: until the menu reports its selection, `currentItem_` is empty on
    // a first showing and `chosenItem()` goes by this index.
    index_ = index;
    pageHost().setUserInfo(userInfo());
    // The role must be in the menu before the bind, which asks for the red dots with it right
    // away.
    propsMenuVC().setUserInfo(userInfo());
    propsMenuVC().bindMeniWithArray(menuHallInfo_, index);
    // Starts the first page without waiting for the menu, whose selection runs on a later turn of
    // the main queue and then loads the same entry through the callback.
    loadDataSourcesWithItem(menuHallInfo_[static_cast<std::size_t>(index)]);

    auto& center = os::foundation::NotificationCenter::defaultCenter();
    // Shared by both observers, for the app becoming active and for a successful payment. The hop
    // puts the refresh on the main queue whichever thread posts, and the weak reference lets a
    // dropped window go.
    const auto reload = [window = weak(this)](const os::foundation::Notification&) {
        mainQueue().async([window] {
            if (const auto self = window.lock()) self->refreshData();
        });
    };
    observers_.push_back(center.addObserver(Application::kDidBecomeActiveNotification, reload));
    // Pairs with the "0" that `close()` posts.
    center.post(KXPROPSOPENPROPSNotification, {{"isopen", "1"}});
    observers_.push_back(center.addObserver(KXPROPSPAYSUCCESSNotification, reload));
}

// The menu's last pick wins; the index serves until there is one. The pointer leads into this
// window's own members, so it mustn't be kept across a new pick. Null means that neither names an
// entry.
const KXMVMenuItem* KXMallWindow::chosenItem() const {
    if (currentItem_) return &*currentItem_;
    if (index_ >= 0 && static_cast<std::size_t>(index_) < menuHallInfo_.size())
        return &menuHallInfo_[static_cast<std::size_t>(index_)];
    return nullptr;
}

// Pages

void KXMallWindow::loadDataSourcesWithItem(const KXMVMenuItem& item) {
    // `item` may refer to `currentItem_`, which the next pick overwrites, so the answer's callback
    // captures a copy of it.
    const auto& role = userInfo();
    const Json dic{{"game_id", role.game_id},
                   {"server_id", role.service_id},
                   {"role_id", role.superrole_id},
                   {"menu_id", item.menu_id},
                   {"super_user_id", role.super_user_id}};
    viewModel()->loadMenuDataWithDic(dic,
                                     weakAction(this,
                                                [this, item](const MDict& data) {
                                                    // A late answer for an entry that the player has left
                                                    // shows nothing.
                                                    const auto* chosen = chosenItem();
                                                    // With menu 11 picked and then 12, an answer for 11
                                                    // that arrives second finds 12 chosen and is
                                                    // dropped.
                                                    if (closed_ || !chosen || chosen->menu_id != item.menu_id)
                                                        return;
                                                    bindViewWithItem(item, data);
                                                }),
                                     nullptr);
    // Stops the countdowns of the page still on show, even when the same menu is loading again;
    // its next bind has to start them anew. The dash ends the number, so "1-" doesn't match a key
    // such as "12-row3".
    if (lastMenu_) removeTimeKeyWith(lastMenu_->menu_id + "-");
}

void KXMallWindow::bindViewWithItem(const KXMVMenuItem& item, const MDict& data) {
    bindLook(item.menu_id, data);
    pageHost().bindViewWithEvent(item.menu_id, data);
    // Set here and not at the pick, so it names the page that the player sees while another is
    // still loading.
    lastMenu_ = item;
}

void KXMallWindow::handleSubviewEvenType(KXSubviewEventType type, const Json& object) {
    events_.handle(type, object);
}

void KXMallWindow::reloadPage() {
    if (const auto* item = chosenItem()) loadDataSourcesWithItem(*item);
    // Refreshes the red dots, and through the selection callback loads the page again.
    mainQueue().after(kReloadAgain, weakAction(this, [this] {
                          // The window may have closed within that second, though a reference
                          // elsewhere can still keep it alive.
                          if (!closed_) propsMenuVC().bindMeniWithArray(menuHallInfo_, index_);
                      }));
}

void KXMallWindow::placeOrder(const Json& object) {
    // One order at a time: a second tap before the loading overlay covers the page places none.
    if (ordering_.busy()) return;
    // The bought row belongs to the page on show, so that page's menu comes before the menu's
    // choice, which may already be another entry.
    const auto* page = lastMenu_ ? &*lastMenu_ : chosenItem();
    if (!page) return;
    // Both callbacks hold a copy of this token, the failure one for no other purpose, so it lives
    // until the request lets go of them, however it ends.
    const auto pending = ordering_.begin();
    // The answer comes on the request layer's queue: it holds no view, which it could be the last to let go
    // of there. The order still goes out after a close, from what it was placed with.
    viewModel()->postInfiniteOrderMenuID(
        page->menu_id, OrderedRow{drn_safeStringForKeyPath(object, "id")}, userInfo(),
        [role = userInfo(), object, pending](const Json& data) {
            const auto orderID = drn_safeStringForKeyPath(data, "order_id");
            const auto remark = drn_safeStringForKeyPath(data, "remark");
            // The charge starts on the main queue. `handOrder` is static, so it needs no window to
            // be left by then.
            mainQueue().async([role, orderID, remark, object] { handOrder(role, orderID, remark, object); });
        },
        [pending](const auto&) {});
}

void KXMallWindow::chargeWithOrderID(const std::string& orderID, const std::string& remark, const Json& row) {
    handOrder(userInfo(), orderID, remark, row);
}

void KXMallWindow::handOrder(const KXJSuperRoleModel& role, const std::string& orderID,
                             const std::string& remark, const Json& row) {
    // The `kx::` prefix is needed: without it the name would find the member `chargeWithOrderID`,
    // which takes other arguments, and not the free function.
    kx::chargeWithOrderID(role, orderID, remark, drn_safeStringForKeyPath(row, "id"),
                          drn_safeStringForKeyPath(row, "title"), drn_safeStringForKeyPath(row, "money"));
}

void KXMallWindow::removeTimeKeyWith(std::string_view prefix) {
    KXMVCountdown::shareInstance().removeTimeKeyWith(prefix);
}

void KXMallWindow::refreshData() {
    // A refresh queued by a notification can still arrive after closing, and then loads nothing.
    if (closed_) return;
    if (const auto* item = chosenItem()) loadDataSourcesWithItem(*item);
}

// Closing

void KXMallWindow::closeClick() {
    // Tested before `close()` does so itself, because `popLogicLater` mustn't run for a window
    // that is already closed. `dissmiss` closes without that call.
    if (closed_) return;
    KXMVTool::sharedInstance().popLogicLater();
    close();
}

void KXMallWindow::dissmiss() {
    close();
}

void KXMallWindow::close() {
    // Sets the flag and reads its old value in one step, before anything else runs, so a second
    // call, even one made from inside `closeBlock_`, returns here.
    if (std::exchange(closed_, true)) return;
    observers_.clear();
    if (closeBlock_) closeBlock_();
    removeTimeKeyWith("");
    // Holds the window strongly, since `closeBlock_` may have dropped its owner's reference; the
    // views are still there to remove when this runs.
    mainQueue().async([self = shared(this)] {
        os::foundation::NotificationCenter::defaultCenter().post(KXPROPSOPENPROPSNotification,
                                                                 {{"isopen", "0"}});
        // Null when the window is closed without having been shown, as the cover is made in
        // `showWithIndex`.
        if (self->coverView_) self->coverView_->removeFromSuperview();
        self->removeFromSuperview();
    });
}

}  // namespace kx
