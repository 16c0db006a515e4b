#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallWindow.h"

#include <chrono>
#include <utility>

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNDictionary.h"
#include "common/Version.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"
#include "os/ui/BlurView.h"
#include "os/ui/Screen.h"
#include "os/ui/ViewController.h"
#include "os/ui/Window.h"

namespace kx {

using namespace os::ui;
using os::Json;
using os::dispatch::mainQueue;

namespace {

constexpr auto kReloadAgain = std::chrono::seconds(1);

/// Clears the window's order flag once the order request is done with, whatever its answer was.
class PendingOrder {
public:
    explicit PendingOrder(std::function<void()> done) : done_(std::move(done)) {}
    PendingOrder(const PendingOrder&) = delete;
    PendingOrder& operator=(const PendingOrder&) = delete;
    ~PendingOrder() { mainQueue().async(std::move(done_)); }

private:
    std::function<void()> done_;
};

/// What the order request reads of the bought row.
struct OrderedRow {
    std::string ID;
};

}  // namespace

void KXMallWindow::didCreate() {
    KXPropsTwinView::didCreate();
    placeWindow();
    events_ = {{KXSubviewEventType::reload, [this](const Json&) { reloadPage(); }},
               {KXSubviewEventType::buy, [this](const Json& row) { placeOrder(row); }}};
}

void KXMallWindow::placeWindow() {
    setFrame(panelFrame(Screen::main().bounds().size()));
}

const std::shared_ptr<KXMVPropsGiftsViewModel>& KXMallWindow::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    return viewModel_;
}

const std::shared_ptr<Label>& KXMallWindow::sdkVersion() {
    if (!sdkVersion_) {
        sdkVersion_ = make<Label>();
        sdkVersion_->setText(std::string("V") + kSdkVersion);
        sdkVersion_->setFont(Font::named("FZCuYuan-M03S", 12 * kit::scaleOf(canvas())));
        sdkVersion_->setTextColor(Color::white());
    }
    return sdkVersion_;
}

KXMallMenu& KXMallWindow::propsMenuVC() {
    if (!propsMenuVC_) {
        propsMenuVC_ = makeMenu();
        propsMenuVC_->setCellMenuSelectedBlock(
            weakAction(this, [this](const KXMVMenuItem& item, int64_t index) {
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
        closed_ = true;
        if (closeBlock_) closeBlock_();
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= menuHallInfo_.size()) index = 0;

    coverView_ = make<Button>();
    coverView_->setBackgroundColor(Color::black(0.5));
    const auto host = Application::shared().delegateWindow();
    coverView_->setFrame(host->bounds());
    const auto blur = coverView_->add<BlurView>(coverView_->bounds(), BlurStyle::Dark);
    blur->setAlpha(0.4);

    placeWindow();
    const auto& version = sdkVersion();
    placeVersion(*version);
    addSubview(version);

    const auto& root = host->rootViewController();
    View& parent = root ? *root->view() : static_cast<View&>(*host);
    parent.addSubview(coverView_);
    parent.addSubview(shared(this));
    parent.bringSubviewToFront(shared(this));

    index_ = index;
    pageHost().setUserInfo(userInfo());
    propsMenuVC().setUserInfo(userInfo());
    propsMenuVC().bindMeniWithArray(menuHallInfo_, index);
    loadDataSourcesWithItem(menuHallInfo_[static_cast<std::size_t>(index)]);

    auto& center = os::foundation::NotificationCenter::defaultCenter();
    const auto reload = [window = weak(this)](const os::foundation::Notification&) {
        mainQueue().async([window] {
            if (const auto self = window.lock()) self->refreshData();
        });
    };
    observers_.push_back(center.addObserver(Application::kDidBecomeActiveNotification, reload));
    center.post(KXPROPSOPENPROPSNotification, {{"isopen", "1"}});
    observers_.push_back(center.addObserver(KXPROPSPAYSUCCESSNotification, reload));
}

const KXMVMenuItem* KXMallWindow::chosenItem() const {
    if (currentItem_) return &*currentItem_;
    if (index_ >= 0 && static_cast<std::size_t>(index_) < menuHallInfo_.size())
        return &menuHallInfo_[static_cast<std::size_t>(index_)];
    return nullptr;
}

// Pages

void KXMallWindow::loadDataSourcesWithItem(const KXMVMenuItem& item) {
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
                                                    if (closed_ || !chosen || chosen->menu_id != item.menu_id)
                                                        return;
                                                    bindViewWithItem(item, data);
                                                }),
                                     nullptr);
    if (lastMenu_) removeTimeKeyWith(lastMenu_->menu_id + "-");
}

void KXMallWindow::bindViewWithItem(const KXMVMenuItem& item, const MDict& data) {
    bindLook(item.menu_id, data);
    pageHost().bindViewWithEvent(item.menu_id, data);
    lastMenu_ = item;
}

void KXMallWindow::handleSubviewEvenType(KXSubviewEventType type, const Json& object) {
    events_.handle(type, object);
}

void KXMallWindow::reloadPage() {
    if (const auto* item = chosenItem()) loadDataSourcesWithItem(*item);
    // Refreshes the red dots, and through the selection callback loads the page again.
    mainQueue().after(kReloadAgain, weakAction(this, [this] {
                          if (!closed_) propsMenuVC().bindMeniWithArray(menuHallInfo_, index_);
                      }));
}

void KXMallWindow::placeOrder(const Json& object) {
    // One order at a time: a second tap before the loading overlay covers the page places none.
    if (ordering_) return;
    const auto* page = lastMenu_ ? &*lastMenu_ : chosenItem();
    if (!page) return;
    ordering_ = true;
    const auto pending = std::make_shared<PendingOrder>(weakAction(this, [this] { ordering_ = false; }));
    // The answer comes on the request layer's queue: it holds no view, which it could be the last to let go
    // of there. The order still goes out after a close, from what it was placed with.
    viewModel()->postInfiniteOrderMenuID(
        page->menu_id, OrderedRow{drn_safeStringForKeyPath(object, "id")}, userInfo(),
        [role = userInfo(), object, pending](const Json& data) {
            const auto orderID = drn_safeStringForKeyPath(data, "order_id");
            const auto remark = drn_safeStringForKeyPath(data, "remark");
            mainQueue().async([role, orderID, remark, object] { handOrder(role, orderID, remark, object); });
        },
        [pending](const auto&) {});
}

void KXMallWindow::chargeWithOrderID(const std::string& orderID, const std::string& remark, const Json& row) {
    handOrder(userInfo(), orderID, remark, row);
}

void KXMallWindow::handOrder(const KXJSuperRoleModel& role, const std::string& orderID,
                             const std::string& remark, const Json& row) {
    const Json order{{"super_user_id", role.super_user_id},
                     {"good_id", drn_safeStringForKeyPath(row, "id")},
                     {"good_name", drn_safeStringForKeyPath(row, "title")},
                     {"game_order_sn", orderID},
                     {"money", drn_safeStringForKeyPath(row, "money")},
                     {"service_id", role.service_id},
                     {"service_name", role.service_name},
                     {"role_id", role.role_id},
                     {"role_name", role.role_name},
                     {"remark", remark}};
    if (const auto delegate = KXPropsSDK::sharedInstance().delegate()) delegate->props_order(order.dump(4));
}

void KXMallWindow::removeTimeKeyWith(std::string_view prefix) {
    KXMVCountdown::shareInstance().removeTimeKeyWith(prefix);
}

void KXMallWindow::refreshData() {
    if (closed_) return;
    if (const auto* item = chosenItem()) loadDataSourcesWithItem(*item);
}

// Closing

void KXMallWindow::closeClick() {
    if (closed_) return;
    KXMVTool::sharedInstance().popLogicLater();
    close();
}

void KXMallWindow::dissmiss() {
    close();
}

void KXMallWindow::close() {
    if (std::exchange(closed_, true)) return;
    observers_.clear();
    if (closeBlock_) closeBlock_();
    removeTimeKeyWith("");
    mainQueue().async([self = shared(this)] {
        os::foundation::NotificationCenter::defaultCenter().post(KXPROPSOPENPROPSNotification,
                                                                 {{"isopen", "0"}});
        if (self->coverView_) self->coverView_->removeFromSuperview();
        self->removeFromSuperview();
    });
}

}  // namespace kx
