// The page openings of the props entry.
#include <algorithm>
#include <chrono>
#include <utility>

#include "KXJOYSDK/MVLibs/Main/Logic/KXDetectParam.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVProgressView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsContainers.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "common/Settings.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Log.h"
#include "os/foundation/Model.h"
#include "os/foundation/UserDefaults.h"
#include "os/ui/Application.h"

namespace kx {
namespace {

using os::dispatch::mainQueue;
using os::dispatch::onMain;
using Opened = std::function<void(bool opened)>;

constexpr auto kGuardTime = std::chrono::seconds(2);
constexpr char kGiftCenter[] = "1";

KXMVTool& tool() {
    return KXMVTool::sharedInstance();
}

KXPropsContainers& containers() {
    return KXPropsContainers::shared();
}

// Stands in for an empty callback, so that the openings can answer without testing it each time.
Opened once(Opened opened) {
    return [opened = std::move(opened)](bool shown) {
        if (opened) opened(shown);
    };
}

int64_t menuNumberOf(const KXMVMenuItem& item) {
    return os::integerOf(os::Json(item.menu_id));
}

// Whether the questionnaire is one of the gift center's sub-menus now.
bool extraMenuHoldsQuestionnaire() {
    const auto rows = os::model::arrayFromJson<KXMVMenuItem>(
        os::foundation::UserDefaults::standard().get(KXMVTool::kExtraMenuKey));
    return std::ranges::any_of(rows, [](const KXMVMenuItem& row) { return row.ID == "211"; });
}

}  // namespace

// The types are the centers that KXPropsContainers::centerOf answers. A further center needs a
// branch here as well as a slot, because showContainer uses the result without a null test.
KXPropsSDK::Guard* KXPropsSDK::guardOf(const std::string& type) {
    if (type == "1") return &isOpenGiftProps_;
    if (type == "2") return &isOpenHallProps_;
    if (type == "3") return &isOpenDiscountProps_;
    return nullptr;
}

bool KXPropsSDK::isOpenProps(const std::string& type) const {
    const Guard* guard = type == "1"   ? &isOpenGiftProps_
                         : type == "2" ? &isOpenHallProps_
                         : type == "3" ? &isOpenDiscountProps_
                                       : nullptr;
    // `set` covers the time from the request on and is lifted by a timer, while `shown` counts
    // containers on screen. A container that opens after one second loses `set` at two seconds,
    // but `shown` is still 1 and keeps the center closed to a second one.
    return guard && (guard->set || guard->shown > 0);
}

void KXPropsSDK::clearGuards(const std::string& type) {
    // `shown` is left alone here: it belongs to a container on screen, whose own release lowers
    // it.
    if (auto* guard = guardOf(type)) guard->set = false;
    isOpenThreeInOneEntrance_ = false;
}

// The H5 switch

bool KXPropsSDK::props_openH5PropsShopForMenuid(int64_t menu, Opened opened) {
    // False means that the H5 shop is switched off and `opened` has not been called, so the caller
    // goes on with its own container. True means that the request was taken over and is answered
    // through `opened`.
    if (settings::text("oc_prop") == "1") return false;
    os::dispatch::hopToMain([this, menu, opened = once(std::move(opened))] {
        // While the shop is open it takes no second request.
        if (isOpenGiftProps_.set) return opened(true);
        const auto index = std::to_string(menu);
        os::log("kxsdk: H5商城 index=" + index);
        if (!containers().h5Shop) {
            os::log("kxsdk: H5商城不可用");
            return opened(false);
        }
        // Set before the shop is called, because its close callback may run before the call
        // returns; setting it afterwards would leave the guard on with no shop open.
        isOpenGiftProps_.set = true;
        containers().h5Shop(roleModel(), index, [this] { onMain([this] { isOpenGiftProps_.set = false; }); });
        // A shop that could not open has closed already.
        opened(isOpenGiftProps_.set);
    });
    return true;
}

// The openers

void KXPropsSDK::props_openPropsShop() {
    openCenter("1");
}

void KXPropsSDK::props_openResourceStore() {
    openCenter("2");
}

void KXPropsSDK::props_openSuperDiscount() {
    openCenter("3");
}

void KXPropsSDK::openCenter(const std::string& type) {
    onMain([this, type] {
        if (props_openH5PropsShopForMenuid(0)) return;
        // A container on screen keeps its center from opening a second one over it.
        if (isOpenProps(type)) return;
        auto& guard = *guardOf(type);
        guard.set = true;
        // The number ties the timer to its own opening. If opening 4 fails and opening 5 starts a
        // second later, the timer of 4 finds 5 in the guard and leaves it set; the timer of 5
        // lifts it.
        mainQueue().after(kGuardTime, [this, type, opening = ++guard.opening] {
            auto& later = *guardOf(type);
            if (later.opening == opening) later.set = false;
        });
        getShowMenuDatasWithType(type, 0);
    });
}

void KXPropsSDK::props_OpenThreeInOneEntrance() {
    onMain([this] {
        if (props_openH5PropsShopForMenuid(0) || isOpenThreeInOneEntrance_) return;
        // Nothing counts the bar as being on screen, so this flag only holds off repeated requests
        // for a short while.
        isOpenThreeInOneEntrance_ = true;
        if (containers().entranceBar)
            containers().entranceBar();
        else
            os::log("kxsdk: 三合一入口不可用");
        mainQueue().after(kGuardTime, [this] { isOpenThreeInOneEntrance_ = false; });
    });
}

// The opening step

void KXPropsSDK::getShowMenuDatasWithType(const std::string& type, int64_t menu, Opened opened) {
    onMain([this, type, menu, opened = once(std::move(opened))] {
        if (props_openH5PropsShopForMenuid(menu, opened)) return;
        const auto role = roleModel();
        // A missing role becomes an empty record, so the check below deals with it just as with a
        // role that lacks a field.
        const auto record = role ? *role : KXJSuperRoleModel();
        // The check tells the player which field is missing.
        if (KXDetectParam().kx_detectContainsEmptyString(record)) {
            clearGuards(type);
            return opened(false);
        }

        KXMVProgressView::show();
        // Each of the three outcomes takes the progress view away itself and answers `opened`; the
        // answer is true only when a container was really shown.
        tool().bootIndexWithRoleInfo(
            record, false, false,
            [this, type, menu, opened](const KXMVTool::MenuLists& mDict) {
                KXMVProgressView::dissmiss();
                const auto list = mDict.find(type);
                if (list == mDict.end() || list->second.empty()) {
                    if (containers().noSetNotice)
                        containers().noSetNotice();
                    else
                        os::log("kxsdk: 道具中心暂未配置");
                    return opened(false);
                }
                opened(showContainer(type, menu, list->second));
            },
            [this, type, opened](const auto&) {
                KXMVProgressView::dissmiss();
                clearGuards(type);
                opened(false);
            },
            [opened] {
                KXMVProgressView::dissmiss();
                opened(false);
            });
    });
}

bool KXPropsSDK::showContainer(const std::string& type, int64_t menu, const std::vector<KXMVMenuItem>& list) {
    const auto role = roleModel();
    // The player left while the menus loaded.
    if (!role) {
        clearGuards(type);
        return false;
    }
    KXPropsOpening opening;
    opening.role = *role;
    opening.list = list;
    // The last match wins; the questionnaire lives in the daily welfare's menu 9.
    if (menu != 0) {
        for (size_t i = 0; i < list.size(); ++i) {
            const auto number = menuNumberOf(list[i]);
            // For menu 21 and the menu numbers 3, 9, 5 the index becomes 1. Without a match it
            // stays 0.
            if (number == menu || (menu == 21 && number == 9)) opening.index = static_cast<int64_t>(i);
        }
    }
    const bool landscape = os::ui::Application::shared().isLandscape();
    // Portrait asks for sub-page 1 in any case, landscape only when the extra menu has the row
    // "211". For other menus subIndex stays empty, which makes the opening use showWithIndex with
    // the index alone.
    if (type == kGiftCenter && menu == 21) opening.subIndex = !landscape || extraMenuHoldsQuestionnaire() ? 1 : 0;

    const auto* slot = containers().slot(type, landscape);
    if (!slot) {
        os::log("kxsdk: 道具中心不可用 " + type);
        clearGuards(type);
        return false;
    }
    // Counted before the container opens, since one that leaves during the opening already
    // triggers the release. The count then goes from 0 to 1 and back, never below 0.
    ++guardOf(type)->shown;
    // A container that leaves the window without its close callback must not lock its center for good.
    const auto release = [this, type, released = std::make_shared<bool>(false)] {
        if (std::exchange(*released, true)) return;
        onMain([this, type] {
            auto& guard = *guardOf(type);
            guard.set = false;
            --guard.shown;
        });
    };
    opening.left = release;
    // `done` is kept apart from `released`: when the container has left the window first, a later
    // close with flag 1 still reaches the delegate.
    opening.closed = [this, type, release, done = std::make_shared<bool>(false)](int64_t flag) {
        if (std::exchange(*done, true)) return;
        if (type == kGiftCenter && flag == 1) {
            if (const auto listener = delegate()) listener->props_rechargeCallBack("openChargeView");
        }
        release();
    };
    slot->open(opening);
    return true;
}

// Closing from outside

void KXPropsSDK::removeKxSubviews() {
    // No guard is touched here, because each container lowers its own through `left` once it is
    // off the window.
    containers().dismissAll();
}

}  // namespace kx
