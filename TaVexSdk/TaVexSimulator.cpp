#include "TaVexSdk/TaVexSimulator.h"

#include <algorithm>

#include "os/foundation/NotificationCenter.h"

namespace tavex {

TaVexSimulator& TaVexSimulator::sharedInstance() {
    static auto& instance = *new TaVexSimulator;
    return instance;
}

void TaVexSimulator::answer(Request request, os::Json code) {
    script_.with([&](Script& script) { script.codes[request].emplace(std::move(code)); });
}

void TaVexSimulator::hold(Request request) {
    script_.with([&](Script& script) { script.codes[request].reset(); });
}

bool TaVexSimulator::deliver(Request request, const os::Json& code) {
    return deliverFirst([&](const Pending& pending) { return pending.request == request; }, code);
}

bool TaVexSimulator::deliverPayment(const std::string& cpOrderID, const os::Json& code) {
    return deliverFirst(
        [&](const Pending& pending) {
            return pending.request == Request::payment && pending.cpOrderID == cpOrderID;
        },
        code);
}

void TaVexSimulator::logOutOnItsOwn() {
    respond({Request::logout}, kSuccess);
}

void TaVexSimulator::post(std::string name, os::Json userInfo) {
    queue_.async([name = std::move(name), userInfo = std::move(userInfo)] {
        os::foundation::NotificationCenter::defaultCenter().post(name, userInfo);
    });
}

std::vector<TaVexSimulator::Call> TaVexSimulator::calls(std::string_view name) const {
    auto calls = calls_.get();
    if (!name.empty()) std::erase_if(calls, [&](const Call& call) { return call.name != name; });
    return calls;
}

void TaVexSimulator::record(std::string name, os::Json arguments) {
    Call call{std::move(name), std::move(arguments), os::dispatch::isMainThread()};
    calls_.with([&](auto& calls) { calls.push_back(std::move(call)); });
}

void TaVexSimulator::receive(const Pending& pending) {
    const auto code = script_.with([&](Script& script) {
        const auto& scripted = script.codes.try_emplace(pending.request, kSuccess).first->second;
        if (!scripted) script.waiting.push_back(pending);
        return scripted;
    });
    if (code) respond(pending, *code);
}

bool TaVexSimulator::deliverFirst(const std::function<bool(const Pending&)>& matches, const os::Json& code) {
    const auto pending = script_.with([&](Script& script) -> std::optional<Pending> {
        const auto found = std::ranges::find_if(script.waiting, matches);
        if (found == script.waiting.end()) return std::nullopt;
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
            const auto [uid, token, loginTime] = account();
            userInfo.update({{"uid", uid}, {"user_token", token}, {"user_logintime", loginTime}});
            post(kTaVexSDKNotiLogin, userInfo);
            return receive({Request::realName});
        }
        case Request::realName:
            return post(kTaVexSDKNotiRealAuth, userInfo);
        case Request::payment:
            userInfo.update({{"orderId", "channel-" + pending.cpOrderID}, {"cpOrderId", pending.cpOrderID}});
            return post(kTaVexSDKNotiRecharge, userInfo);
        case Request::logout:
            return post(kTaVexSDKNotiLogout, userInfo);
    }
}

}  // namespace tavex
