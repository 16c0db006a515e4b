#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "os/foundation/Guarded.h"
#include "os/foundation/NotificationCenter.h"
#include "os/foundation/Value.h"

namespace kx {

struct KXJSuperRoleModel;
}  // namespace kx

namespace os::ui {
class AlertController;
}  // namespace os::ui

namespace kx {

inline constexpr char KXPROPSPAYSUCCESSNotification[] = "KXPROPSPAYSUCCESSNotification";
inline constexpr char KXPROPSPAYFAILNotification[] = "KXPROPSPAYFAILNotification";
inline constexpr char KXPROPSPAYCANCELNotification[] = "KXPROPSPAYCANCELNotification";
inline constexpr char KXPROPSLOGOUTNotification[] = "KXPROPSLOGOUTNotification";
/// The game may post it: "index" "25" orders what "payParams" holds as JSON text ("menuId", "goodId",
/// "goodName", "money", "remark"); any other "index" opens that props page.
inline constexpr char KXPDQH5SOCIALCALLBACKNotification[] = "KXPDQH5SOCIALCALLBACKNotification";

/// What the props center asks of the platform core.
class KXPropsSDKDelegate {
public:
    virtual ~KXPropsSDKDelegate() = default;

    /// The push server forced a logout.
    virtual void props_logout() {}
    /// An order, as JSON text, was placed at the game server and is to be paid.
    virtual void props_order(const std::string& /*order*/) {}
    /// The game should open its recharge screen.
    virtual void props_rechargeCallBack(const std::string& /*request*/) {}
};

/// The props center's entry, driven by the platform core. Safe on any thread; the work itself runs on
/// the main queue.
class KXPropsSDK {
public:
    /// The crash guard's categories that are reported: unrecognised messages, dictionaries, arrays and
    /// sets, notification observers and strings.
    static constexpr unsigned kGuardedCategories = 398;

    static KXPropsSDK& sharedInstance();

    std::shared_ptr<KXPropsSDKDelegate> delegate() const { return delegate_.get().lock(); }
    void setDelegate(std::weak_ptr<KXPropsSDKDelegate> delegate) { delegate_.set(std::move(delegate)); }
    void props_setStartListener(std::weak_ptr<KXPropsSDKDelegate> delegate) {
        setDelegate(std::move(delegate));
    }

    std::string devicesInfo() const { return devicesInfo_.get(); }
    std::string platformId() const { return platformId_.get(); }
    /// The last accepted role, until the logout.
    std::shared_ptr<const KXJSuperRoleModel> roleModel() const { return roleModel_.get(); }
    /// Whether this login's timers have been asked to start. Main queue only.
    bool isStartTimer() const { return isStartTimer_; }

    /// At launch: empties the pop-up queue and reports what the crash guard catches from then on.
    void props_initDatasWithDevicesInfo(std::string devicesInfo, std::string platformId);
    /// After each accepted role report: asks for the boot index, and starts the timers once per login.
    void props_roleUpdateWithRoleModel(std::shared_ptr<const KXJSuperRoleModel> roleModel);
    /// Closes the push channel.
    void props_closeSocket();
    /// Stops every countdown, closes the centers and pop-ups, empties the queue and forgets the role.
    void props_logout();
    /// Cancels every running countdown.
    void removeTimeKey();

    /// Announces a payment's outcome: "1" paid, "0" cancelled, anything else failed.
    void postOrderNotification(const std::string& outcome);

    /// The game's own request: an order or a page.
    void pdq_h5SocialaCallback(const os::Json& userInfo);
    /// Hands an order that the game server has placed to the platform core, as JSON text.
    void chargeWithOrderID(const std::string& orderId, const std::string& remark, const std::string& goodId,
                           const std::string& goodName, const std::string& money);

    // The pages. Unless "oc_prop" is "1", each opens the H5 shop instead. Main thread.

    /// The gift center, the mall and the discount center on their first menu, and the entrance bar.
    void props_openPropsShop();
    void props_openResourceStore();
    void props_openSuperDiscount();
    void props_OpenThreeInOneEntrance();
    /// Opens the props page of a menu number, through the pop-up queue's page slot; `opened` learns
    /// whether a page is on screen for it.
    void openMenuid(int64_t menu, std::function<void(bool opened)> opened = {});
    /// The page of a menu number in its center (0: the first), behind a fresh boot index.
    void getShowMenuDatasWithType(const std::string& type, int64_t menu,
                                  std::function<void(bool opened)> opened = {});
    /// Answers whether the H5 shop takes the request; it then opens, unless it is open already.
    bool props_openH5PropsShopForMenuid(int64_t menu, std::function<void(bool opened)> opened = {});
    /// Closes every props center, of both layouts.
    void removeKxSubviews();
    /// The re-entry guards, by center ("1", "2", "3"), and the entrance bar's.
    bool isOpenProps(const std::string& type) const;
    bool isOpenThreeInOneEntrance() const { return isOpenThreeInOneEntrance_; }

    /// The push channel has opened: asks for the appointments, the ban and the service-center gift.
    void KXMVSocketDidOpen();
    /// Acts on one message from the push server; anything but a JSON object with "code" 200 is ignored.
    void KXMVSocketDidReceiveMsg(const os::Json& message);
    /// One command to the push server for the reported role; nothing without one.
    void sendWebSocketDataWithCommandId(const std::string& commandId, const std::string& messageId = {});

    /// Reports a misuse that the crash guard caught. Any thread.
    void handleCrashException(const std::string& message, unsigned category, const os::Json& extraInfo);
    void handleCrashException(const std::string& /*message*/, const os::Json& /*extraInfo*/) {}

private:
    KXPropsSDK() = default;

    void roleUpdated(const KXJSuperRoleModel& role);
    void startCrashGuard();

    os::Guarded<std::weak_ptr<KXPropsSDKDelegate>> delegate_;
    os::Guarded<std::string> devicesInfo_;
    os::Guarded<std::string> platformId_;
    os::Guarded<std::shared_ptr<const KXJSuperRoleModel>> roleModel_;
    /// A center's guard is set from an accepted request until its container closes, or for two seconds
    /// when none opened.
    struct Guard {
        bool set = false;
        int shown = 0;
        uint64_t opening = 0;
    };
    Guard* guardOf(const std::string& type);
    void openCenter(const std::string& type);
    bool showContainer(const std::string& type, int64_t menu, const std::vector<KXMVMenuItem>& list);
    void clearGuards(const std::string& type);

    Guard isOpenGiftProps_, isOpenHallProps_, isOpenDiscountProps_;
    bool isOpenThreeInOneEntrance_ = false;
    bool isStartTimer_ = false;
    uint64_t logins_ = 0;
    void alertThenLogout(const std::string& title);
    /// The forced logout's or the ban's alert while it is up. Main thread.
    std::weak_ptr<os::ui::AlertController> logoutAlert_;

    os::foundation::NotificationCenter::Token hostObserver_;
    std::vector<os::foundation::NotificationCenter::Token> socketObservers_;
};

}  // namespace kx
