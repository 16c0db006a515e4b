#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXDetectParam.h"

#include "os/foundation/Text.h"
#include "os/ui/ProgressHUD.h"

namespace kx {
namespace {

struct Required {
    std::string_view value;
    const char* message;
};

bool reportFirstBlank(std::initializer_list<Required> fields) {
    for (const auto& [value, message] : fields) {
        if (!os::isBlank(value)) continue;
        os::ui::ProgressHUD::showError(message);
        return true;
    }
    return false;
}

}  // namespace

bool SKXDetectParam::kx_detectContainsEmptyString(const KXJSuperRoleModel& role) const {
    return reportFirstBlank({
        {role.super_user_id, "未检测到您的登录信息"},
        {role.service_id, "区服ID为空"},
        {role.service_name, "区服名称为空"},
        {role.role_name, "角色名为空"},
        {role.role_level, "角色等级为空"},
        {role.game_id, "填入的游戏ID有误"},
        {role.role_id, "角色ID为空"},
        {role.platform_id, "未检测到您的初始化信息"},
    });
}

bool SKXDetectParam::kx_detectPayContainsEmptyString(const KXJJoyPayModel& order) const {
    return reportFirstBlank({
        {order.role_id, "role_id为空"},
        {order.superrole_id, "未检测到您的角色信息"},
        {order.super_user_id, "未检测到您的登录信息"},
        {order.good_id, "商品ID为空"},
        {order.good_name, "商品名称为空"},
        {order.platform_id, "未检测到您的初始化信息"},
        {order.game_order_sn, "订单号为空"},
        {order.money, "支付金额为空"},
        {order.service_id, "区服id为空"},
        {order.service_name, "区服名称为空"},
        {order.role_name, "角色名为空"},
    });
}

KXJSuperRoleModel& SKXDetectParam::kx_handleRoleParam(KXJSuperRoleModel& role) const {
    if (os::isBlank(role.power_value)) role.power_value = "1";
    if (os::isBlank(role.describe)) role.describe.clear();
    // A blank text has the integer value 0 too.
    if (os::text::integerValue(role.experience) == 0) role.experience = "1";
    if (os::text::integerValue(role.money) == 0) role.money = "1";
    return role;
}

KXJJoyPayModel& SKXDetectParam::kx_handlePayParam(KXJJoyPayModel& order, const KXJSuperRoleModel&) const {
    if (os::isBlank(order.remark)) order.remark.clear();
    return order;
}

}  // namespace kx
