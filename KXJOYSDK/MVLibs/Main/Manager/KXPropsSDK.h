#pragma once

#include <memory>
#include <optional>
#include <string>

#include "os/foundation/Guarded.h"

namespace kx {

struct KXJSuperRoleModel;

inline constexpr char KXPROPSPAYSUCCESSNotification[] = "KXPROPSPAYSUCCESSNotification";
inline constexpr char KXPROPSPAYFAILNotification[] = "KXPROPSPAYFAILNotification";
inline constexpr char KXPROPSPAYCANCELNotification[] = "KXPROPSPAYCANCELNotification";
inline constexpr char KXPROPSLOGOUTNotification[] = "KXPROPSLOGOUTNotification";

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

/// The props center's entry, driven by the platform core. Safe on any thread.
/// The pages and the push channel are not built yet: the entry keeps what it is given for them.
class KXPropsSDK {
public:
    enum class Page { giftCenter, mall, discountCenter, entranceBar };

    static KXPropsSDK& sharedInstance();

    std::shared_ptr<KXPropsSDKDelegate> delegate() const { return delegate_.get().lock(); }
    void setDelegate(std::weak_ptr<KXPropsSDKDelegate> delegate) { delegate_.set(std::move(delegate)); }

    std::string devicesInfo() const { return devicesInfo_.get(); }
    std::string platformId() const { return platformId_.get(); }
    /// The last accepted role; a logout does not clear it.
    std::shared_ptr<const KXJSuperRoleModel> roleModel() const { return roleModel_.get(); }

    void props_initDatasWithDevicesInfo(std::string devicesInfo, std::string platformId);
    void props_roleUpdateWithRoleModel(std::shared_ptr<const KXJSuperRoleModel> roleModel);
    void props_closeSocket() {}
    void props_logout();

    /// Announces a payment's outcome: "1" paid, "0" cancelled, anything else failed.
    void postOrderNotification(const std::string& outcome);

    void props_openPropsShop() { requestedPage_.set(Page::giftCenter); }
    void props_openResourceStore() { requestedPage_.set(Page::mall); }
    void props_openSuperDiscount() { requestedPage_.set(Page::discountCenter); }
    void props_OpenThreeInOneEntrance() { requestedPage_.set(Page::entranceBar); }
    /// The page last asked for, once.
    std::optional<Page> takeRequestedPage();

private:
    KXPropsSDK() = default;

    os::Guarded<std::weak_ptr<KXPropsSDKDelegate>> delegate_;
    os::Guarded<std::string> devicesInfo_;
    os::Guarded<std::string> platformId_;
    os::Guarded<std::shared_ptr<const KXJSuperRoleModel>> roleModel_;
    os::Guarded<std::optional<Page>> requestedPage_;
};

}  // namespace kx
