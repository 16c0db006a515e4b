#include "os/foundation/Text.h"
#include "sandbox/routes/Route.h"

namespace sandbox {
namespace {

using os::text::percentEncode;

constexpr char kCheckPagePath[] = "/cgi-bin/mmpayweb-bin/checkmweb";

Response toCheckPage(const std::string& orderId, const os::Json& state) {
    const auto returnPage = setting(state, "sdk_server_url") + "/pages/paid.html";
    return Response::redirect(setting(state, "wechat_h5_url") + kCheckPagePath +
                              "?prepay_id=" + percentEncode(orderId) +
                              "&package=1&redirect_url=" + percentEncode(returnPage));
}

Response toAlipay(const std::string& orderId) {
    const os::Json handOff{{"requestType", "SafePay"},
                           {"fromAppUrlScheme", "alipays"},
                           {"dataString", "out_trade_no=" + orderId}};
    return Response::redirect("alipay://alipayclient/?" + percentEncode(os::jsonText(handOff)));
}

Response paymentPage(const Request& request, os::Json& state) {
    const auto orderId = request.field("order_id");
    if (!state["orders"].contains(orderId)) return Response::refusal("订单不存在");
    if (request.field("pay_type") == "2") return toCheckPage(orderId, state);
    if (request.field("pay_type") == "1") return toAlipay(orderId);
    return Response::refusal("支付方式错误");
}

// The check page only hands over for the merchant's own site.
Response checkPage(const Request& request, os::Json& state) {
    if (request.origin != setting(state, "wechat_h5_url")) return Response::empty(404);
    const auto referer = request.header("Referer").value_or("") + "/";
    if (!referer.starts_with(setting(state, "sdk_server_url") + "/"))
        return Response::html("商家参数格式有误", 403);
    const auto orderId = request.field("prepay_id");
    if (!state["orders"].contains(orderId)) return Response::html("订单不存在", 404);
    return Response::redirect("weixin://wap/pay?prepayid=" + percentEncode(orderId));
}

Response checkOrder(const Request& request, os::Json& state) {
    const auto& order = os::field(state["orders"], request.field("order_id"));
    if (order.is_null()) return Response::refusal("订单不存在");
    return os::integerOf(os::field(order, "paid")) ? Response::success() : Response::refusal("订单未支付");
}

}  // namespace

std::vector<Route> paymentRoutes() {
    return {
        {Form::get,
         "/pay/index",
         paymentPage,
         {"order_id", "pay_type"},
         {"sdk_sign_key", {"order_id", "pay_type", "random"}}},
        {Form::get, kCheckPagePath, checkPage},
        {Form::get, "/checkorder/index", checkOrder, {"order_id"}},
    };
}

}  // namespace sandbox
