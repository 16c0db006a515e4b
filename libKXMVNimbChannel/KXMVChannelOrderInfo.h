#pragma once

#include <string>

#include "os/foundation/Value.h"

namespace kx {

/// An order that the SDK server has accepted, on its way to the channel. Unset texts are empty.
struct KXMVChannelOrderInfo {
    std::string goodID;
    std::string payMoney;  ///< a decimal number
    std::string goodName;
    std::string gameOrderSn;  ///< the platform's order id, not the game's own order number
    std::string serviceId;
    std::string serviceName;
    std::string roleId;  ///< the platform's role id
    std::string roleName;
    std::string powerValue;
    std::string remark;
    os::Json responseObject;  ///< the whole order answer
    os::Json params;          ///< the fields posted with the order
};

}  // namespace kx
