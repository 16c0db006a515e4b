/*
 * Plays the payment side of the SDK server, and the web page and channel that it leads to. A
 * payment starts at "/pay/index", goes directly or through the cashier page to a link that opens
 * the payment app, and for type "2" passes the check page on the way. None of these steps marks
 * the order paid; only channelNotice() does, and checkOrder() reads that mark. All handlers share
 * the "orders" table of the state.
 */
#include <cmath>

#include "os/foundation/Text.h"
#include "sandbox/Sandbox.h"
#include "sandbox/routes/Route.h"

namespace sandbox {
namespace {

using os::text::percentEncode;

constexpr char kCheckPagePath[] = "/cgi-bin/mmpayweb-bin/checkmweb";

constexpr char kCashierPath[] = "/pay/cashier";

std::string checkPage(const std::string& orderId, const os::Json& state) {
    // The return page is a whole address inside a query parameter, so it has to be
    // percent-encoded, or its own separators would be read as part of the outer address.
    const auto returnPage = setting(state, "sdk_server_url") + "/pages/paid.html";
    return setting(state, "wechat_h5_url") + kCheckPagePath + "?prepay_id=" + percentEncode(orderId) +
           "&package=1&redirect_url=" + percentEncode(returnPage);
}

os::Json alipayHandOff(const std::string& orderId) {
    return {{"requestType", "SafePay"}, {"fromAppUrlScheme", "alipays"}, {"dataString", "out_trade_no=" + orderId}};
}

/// Where the payment page leads. A page that moves on by script opens the app the way a phone's
/// browser does.
std::string paymentTarget(const Request& request, const os::Json& state, bool byScript) {
    const auto orderId = request.field("order_id");
    if (request.field("pay_type") == "2") return checkPage(orderId, state);
    // The hand-off is JSON, whose quotes and braces cannot stand in an address as they are. Both
    // app links carry the same text and differ only in the scheme and in what leads up to it.
    const auto handOff = percentEncode(os::jsonText(alipayHandOff(orderId)));
    if (byScript) return "alipays://platformapi/startapp?appId=20000125&orderSuffix=" + handOff;
    return "alipay://alipayclient/?" + handOff;
}

/// "web_hop" of the payment fixture: missing, the page redirects at once; "redirects" and "script"
/// lead through the cashier page, which redirects or moves on by script.
Response paymentPage(const Request& request, os::Json& state) {
    const auto orderId = request.field("order_id");
    if (!state["orders"].contains(orderId)) return Response::refusal("订单不存在");
    const auto payType = request.field("pay_type");
    if (payType != "1" && payType != "2") return Response::refusal("支付方式错误");
    // Any string leads to the cashier page, and cashierPage() then looks at which one it is:
    // "script" moves on by script, every other string redirects.
    if (!os::field(state["payment"], "web_hop").is_string())
        return Response::redirect(paymentTarget(request, state, false));
    // The type was checked to be "1" or "2" above, so unlike the order id it needs no encoding.
    return Response::redirect(setting(state, "sdk_server_url") + kCashierPath + "?order_id=" + percentEncode(orderId) +
                              "&pay_type=" + payType);
}

Response cashierPage(const Request& request, os::Json& state) {
    if (!state["orders"].contains(request.field("order_id"))) return Response::html("订单不存在", 404);
    const bool byScript = os::textOf(state["payment"], "web_hop") == "script";
    const auto target = paymentTarget(request, state, byScript);
    if (!byScript) return Response::redirect(target);
    // The JSON text of a string also serves as a JavaScript string literal, so the target comes
    // with its quotes and escapes.
    return Response::html("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>收银台</title></head>"
                          "<body><p>正在前往支付…</p><script>location.href = " +
                          os::jsonText(target) + ";</script></body></html>");
}

// The check page only hands over for the merchant's own site.
Response checkPageAnswer(const Request& request, os::Json& state) {
    // The same server answers under several origins, and this path exists only under the WeChat
    // one.
    if (request.origin != setting(state, "wechat_h5_url")) return Response::empty(404);
    // The added "/" lets a Referer that is a bare origin match, and keeps the comparison to whole
    // origins: port 50001 does not pass for port 5000, since "50001/" does not start with "5000/".
    const auto referer = request.header("Referer").value_or("") + "/";
    if (!referer.starts_with(setting(state, "sdk_server_url") + "/"))
        return Response::html("商家参数格式有误", 403);
    const auto orderId = request.field("prepay_id");
    if (!state["orders"].contains(orderId)) return Response::html("订单不存在", 404);
    return Response::redirect("weixin://wap/pay?prepayid=" + percentEncode(orderId));
}

// The channel's server tells of a payment that it took. The amount has to be the order's.
Response channelNotice(const Request& request, os::Json& state) {
    const auto& order = os::field(state["orders"], request.field("cp_order_id"));
    if (order.is_null()) return Response::refusal("订单不存在");
    const auto paid = os::text::doubleValue(request.field("amount"));
    // The amounts are compared as numbers within half a cent, so "6" and "6.00" are equal, while
    // "6.01" is off by 0.01 and is refused.
    if (std::abs(paid - os::text::doubleValue(os::textOf(order, "money"))) >= 0.005)
        return Response::refusal("金额错误");
    // A repeated notice sets the same mark again and is answered with success as well.
    state["orders"][request.field("cp_order_id")]["paid"] = true;
    return Response::success();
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
        {Form::get, kCashierPath, cashierPage, {"order_id", "pay_type"}},
        {Form::get, kCheckPagePath, checkPageAnswer},
        {Form::get, "/checkorder/index", checkOrder, {"order_id"}},
        {Form::formPost,
         Sandbox::kChannelNoticePath,
         channelNotice,
         {"order_id", "cp_order_id", "amount", "time"},
         {"channel_notify_key", {"order_id", "cp_order_id", "goods_id", "amount", "time"}}},
    };
}

}  // namespace sandbox
