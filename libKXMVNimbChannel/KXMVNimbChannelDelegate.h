#pragma once

#include <string>

#include "os/foundation/Value.h"

namespace kx {

/// Hears what came of the calls made on libKXMVNimbChannel.
class KXMVNimbChannelDelegate {
public:
    virtual ~KXMVNimbChannelDelegate() = default;

    /// The texts "token", "uid" and "channel_code". On the main queue.
    virtual void kxmvChannel_NimbGetChannelLoginCallBack(const os::Json& login) = 0;
    /// {"status": "success"}. On the main queue.
    virtual void kxmvChannel_getUpdateRoleCallBack(const os::Json& result) = 0;

    // On the channel's thread. Only the callback tells the outcome: all three get {"status": "success"},
    // plus the platform's order id as "order_id" when the channel named it.
    virtual void kxmvChannel_getPaySuccessCallBack(const os::Json& result) = 0;
    virtual void kxmvChannel_getPayFailCallBack(const os::Json& result) = 0;
    virtual void kxmvChannel_getPayCancelCallBack(const os::Json& result) = 0;

    /// "success", whoever started the logout. On the channel's thread.
    virtual void kxmvChannel_logOutCallBack(const std::string& result) = 0;
};

}  // namespace kx
