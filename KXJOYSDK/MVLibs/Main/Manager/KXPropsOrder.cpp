/*
 * Builds the order text from the role and the values of one placed order, and passes it to the
 * delegate of the shared props entry.
 */
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsOrder.h"

#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"

namespace kx {

std::string propsOrderText(const KXJSuperRoleModel& role, const std::string& orderID, const std::string& remark,
                           const std::string& goodID, const std::string& goodName, const std::string& money) {
    // Each value is a text, so money "6" is written as a quoted string and not as a number.
    const os::Json order{{"super_user_id", role.super_user_id},
                         {"good_id", goodID},
                         {"good_name", goodName},
                         {"game_order_sn", orderID},
                         {"money", money},
                         {"service_id", role.service_id},
                         {"service_name", role.service_name},
                         {"role_id", role.role_id},
                         {"role_name", role.role_name},
                         {"remark", remark}};
    // A text that is not UTF-8 must not stop the order.
    return order.dump(4, ' ', false, os::Json::error_handler_t::replace);
}

void chargeWithOrderID(const KXJSuperRoleModel& role, const std::string& orderID, const std::string& remark,
                       const std::string& goodID, const std::string& goodName, const std::string& money) {
    // The delegate is fetched once and held for the call, so the one tested is the one called;
    // without a delegate no text is built.
    if (const auto delegate = KXPropsSDK::sharedInstance().delegate())
        delegate->props_order(propsOrderText(role, orderID, remark, goodID, goodName, money));
}

}  // namespace kx
