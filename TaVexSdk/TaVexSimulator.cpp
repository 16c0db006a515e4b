/*
 * Decides how and when each channel request is answered. receive() looks the request up in a
 * script and either answers it or lets it wait until deliver() or deliverPayment() picks it out.
 * Both ways end in respond(), which builds the notification and posts it through one serial queue,
 * so outcomes keep the order in which they were posted. A successful payment takes a detour: its
 * signed notice goes to the configured server first, and the notification follows the reply.
 */
#include "TaVexSdk/TaVexSimulator.h"

#include <algorithm>
#include <cstdio>

#include "os/dispatch/Clock.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/foundation/NotificationCenter.h"
#include "os/foundation/Text.h"
#include "os/net/HttpClient.h"
#include "os/security/Crypto.h"

namespace tavex {
namespace {

constexpr char kChannelPlist[] = "TaVexPLIST.plist";

// As the bridge reads a code: none, or 0, is a success.
bool isSuccess(const os::Json& code) {
    return code.is_null() || os::textOf(code) == std::to_string(kSuccess);
}

std::string amountText(float amount) {
    char text[32];
    // Two decimals hide the float's rounding error: 64.8f is about 64.800003 as a double and
    // becomes "64.80".
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(amount));
    return text;
}

os::net::HttpRequest noticeOf(const TaVexSDKPayOrderInfo& order, const std::string& channelOrderId,
                              const std::string& url, const std::string& key) {
    // The order of this table is part of the signature, which joins the bare values without names
    // or separators and ends with the key. Order "A1" for goods "g6" at 6 and time 1700000000 with
    // key "K" signs "channel-A1A1g66.001700000000K".
    const std::pair<const char*, std::string> fields[] = {{"order_id", channelOrderId},
                                                          {"cp_order_id", order.cpOrderID},
                                                          {"goods_id", order.goodsID},
                                                          {"amount", amountText(order.amount)},
                                                          {"time", std::to_string(os::dispatch::unixTime())}};
    std::string form;
    std::string signedText;
    for (const auto& [name, value] : fields) {
        // The form carries the encoded value, while the signature below covers the unencoded one.
        form.append(name).append("=").append(os::text::percentEncode(value)).append("&");
        signedText += value;
    }
    form.append("sign=").append(os::security::md5Hex(signedText + key));
    return {.url = url,
            .method = os::net::HttpRequest::Method::post,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = std::move(form)};
}

/// Why the platform's server did not take the notice, if it did not.
std::optional<std::string> refusalOf(const os::net::HttpResponse& answer) {
    // Checked from the outside in, and the first failure names the reason: an HTTP success whose
    // body has code 500 still yields "code 500".
    if (answer.error != os::net::Error::none) return "no answer";
    if (!answer.ok()) return "HTTP " + std::to_string(answer.status);
    const auto code = os::textOf(os::parseJson(answer.body), "code");
    if (code != "200") return "code " + code;
    return std::nullopt;
}

}  // namespace

TaVexSimulator& TaVexSimulator::sharedInstance() {
    // Never destroyed, because blocks on the queue hold a bare pointer to it.
    static auto& instance = *new TaVexSimulator;
    return instance;
}

void TaVexSimulator::answer(Request request, os::Json code) {
    // A null code is still a value here and means an answer without a code, unlike the empty
    // optional that hold() leaves. Requests already waiting are not answered by this.
    script_.with([&](Script& script) { script.codes[request].emplace(std::move(code)); });
}

void TaVexSimulator::hold(Request request) {
    // The entry must exist and be empty: a missing one would count as success.
    script_.with([&](Script& script) { script.codes[request].reset(); });
}

bool TaVexSimulator::deliver(Request request, const os::Json& code) {
    return deliverFirst([&](const Pending& pending) { return pending.request == request; }, code);
}

bool TaVexSimulator::deliverPayment(const std::string& cpOrderID, const os::Json& code) {
    return deliverFirst(
        [&](const Pending& pending) {
            // Of two waiting payments with the same cpOrderID, the older one is taken.
            return pending.request == Request::payment && pending.order.cpOrderID == cpOrderID;
        },
        code);
}

void TaVexSimulator::logOutOnItsOwn() {
    // Bypasses the script and the call log, so it is posted even while logout requests are held.
    respond({Request::logout}, kSuccess);
}

void TaVexSimulator::post(std::string name, os::Json userInfo) {
    queue_.async([name = std::move(name), userInfo = std::move(userInfo)] {
        os::foundation::NotificationCenter::defaultCenter().post(name, userInfo);
    });
}

std::vector<TaVexSimulator::Call> TaVexSimulator::calls(std::string_view name) const {
    auto calls = calls_.get();
    // Filters a copy, so the log itself stays whole.
    if (!name.empty()) std::erase_if(calls, [&](const Call& call) { return call.name != name; });
    return calls;
}

void TaVexSimulator::record(std::string name, os::Json arguments) {
    // The thread is noted here because record() runs on the caller's own thread.
    Call call{std::move(name), std::move(arguments), os::dispatch::isMainThread()};
    calls_.with([&](auto& calls) { calls.push_back(std::move(call)); });
}

void TaVexSimulator::receive(const Pending& pending) {
    const auto code = script_.with([&](Script& script) {
        // Adds a success entry only if the kind has none; a scripted or held entry is left as it
        // is. Looking up and queueing happen under one lock, so a change of the script cannot fall
        // in between.
        const auto& scripted = script.codes.try_emplace(pending.request, kSuccess).first->second;
        if (!scripted) script.waiting.push_back(pending);
        return scripted;
    });
    // Answered after the lock is released, since a successful login comes back into receive() and
    // takes it again.
    if (code) respond(pending, *code);
}

bool TaVexSimulator::deliverFirst(const std::function<bool(const Pending&)>& matches, const os::Json& code) {
    const auto pending = script_.with([&](Script& script) -> std::optional<Pending> {
        const auto found = std::ranges::find_if(script.waiting, matches);
        if (found == script.waiting.end()) return std::nullopt;
        // Removed under the lock, so two deliveries at once cannot answer the same request.
        // Erasing keeps the others in order, oldest first.
        Pending taken = std::move(*found);
        script.waiting.erase(found);
        return taken;
    });
    if (pending) respond(*pending, code);
    return pending.has_value();
}

void TaVexSimulator::respond(const Pending& pending, const os::Json& code) {
    auto userInfo = os::Json::object();
    if (!code.is_null()) userInfo[kTaVexSDKKeyError] = code;

    switch (pending.request) {
        case Request::start:
            return post(kTaVexSDKNotiInitDidFinished, userInfo);
        case Request::login: {
            // Without a code the login counts as a success, and so it carries the account.
            if (!code.is_null() && code != kSuccess) return post(kTaVexSDKNotiLogin, userInfo);
            // Read when the answer goes out, so a held login carries the account set by then.
            const auto [uid, token, loginTime] = account();
            userInfo.update({{"uid", uid}, {"user_token", token}, {"user_logintime", loginTime}});
            post(kTaVexSDKNotiLogin, userInfo);
            // The check goes through the script like any request and can be held or failed on its
            // own. Queued second, its notification follows the login's.
            return receive({Request::realName});
        }
        case Request::realName:
            return post(kTaVexSDKNotiRealAuth, userInfo);
        case Request::payment:
            // Failed and cancelled payments carry both ids too: order "A1" gives "channel-A1" and
            // "A1".
            userInfo.update(
                {{"orderId", "channel-" + pending.order.cpOrderID}, {"cpOrderId", pending.order.cpOrderID}});
            if (isSuccess(code)) return notifyServerThenPost(pending.order, std::move(userInfo));
            return post(kTaVexSDKNotiRecharge, userInfo);
        case Request::logout:
            return post(kTaVexSDKNotiLogout, userInfo);
    }
}

void TaVexSimulator::notifyServerThenPost(const TaVexSDKPayOrderInfo& order, os::Json userInfo) {
    // Read at each payment, so that a test may change it at any time.
    const auto settings = os::foundation::Bundle::main().propertyList(kChannelPlist);
    const auto url = os::textOf(*settings, "channel_notify_url");
    // Without an address there is no server to tell, and the game hears of the payment directly.
    if (os::isBlank(url)) return post(kTaVexSDKNotiRecharge, userInfo);

    auto request =
        noticeOf(order, os::textOf(userInfo, "orderId"), url, os::textOf(*settings, "channel_notify_key"));
    // Started from the channel's own queue, since a transfer may begin on the thread that asks for it.
    queue_.async([this, request = std::move(request), userInfo] {
        os::net::HttpClient::send(request, queue_, [this, userInfo](const os::net::HttpResponse& answer) {
            // The order stays out of the log, as the SDK's own lines keep it.
            if (const auto why = refusalOf(answer))
                os::log("TaVexSDK - the payment notice was not accepted: " + *why);
            // Posted from the reply, refused or not, so notifications queued during the transfer
            // come before this one.
            post(kTaVexSDKNotiRecharge, userInfo);
        });
    });
}

}  // namespace tavex
