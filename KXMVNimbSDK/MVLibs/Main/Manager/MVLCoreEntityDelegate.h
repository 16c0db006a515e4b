#pragma once

#include <string>

#include "os/foundation/Value.h"

namespace kx {

/// The game's listener. Override what you need; the other results are dropped.
/// Calls arrive inside os::runloop::tick() unless noted.
class MVLCoreEntityDelegate {
public:
    virtual ~MVLCoreEntityDelegate() = default;

    /// The texts "channel_id", "super_user_id", "token", "auth" and "birthday".
    virtual void kxmv_NimbGetChannelLoginCallBack(const os::Json& /*login*/) {}

    /// "1" when the user may enter the server, else "0". Called on a background thread.
    virtual void canEnterListenCallBack(const std::string& /*mayEnter*/) {}

    /// The server's whole answer to an accepted role report.
    virtual void getUpdateRoleCallBack(const os::Json& /*answer*/) {}

    /// "order_id" is the platform's order id (empty when it gave none), "cpOrder" the game's own.
    virtual void getPaySuccessCallBack(const os::Json& /*order*/) {}
    virtual void getPayFailCallBack(const os::Json& /*order*/) {}
    virtual void getPayCancelCallBack(const os::Json& /*order*/) {}

    /// "success", whoever started the logout. Called on the channel's thread.
    virtual void logOutCallBack(const std::string& /*result*/) {}

    /// "openChargeView": the props center asks for the game's recharge screen.
    virtual void rechargeCallBack(const std::string& /*request*/) {}
};

}  // namespace kx
