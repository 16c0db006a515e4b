#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TaVexSdk/TaVexSDK.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Guarded.h"
#include "os/foundation/Value.h"

namespace tavex {

/// What the channel answers with a notification. A real-name check follows each successful login.
enum class Request { start, login, realName, payment, logout };

/// In place of a result code: the notification carries none.
inline constexpr std::nullptr_t kNoCode = nullptr;

/// Plays the channel and the player behind TaVexSDK. Until told otherwise, everything succeeds at once.
/// Safe on any thread.
///
/// Like a channel's server, it tells the platform's server of each payment that it lets succeed, when
/// TaVexPLIST.plist names "channel_notify_url": a signed form POST, answered before the game hears of
/// the payment. A notice that fails is logged; the payment still succeeds.
class TaVexSimulator {
public:
    struct Account {
        std::string uid = "channel-user-1";
        std::string token = "simulated-channel-token";
        std::string loginTime = "1700000000";
    };

    struct Call {
        std::string name;    ///< of the TaVexSDK method
        os::Json arguments;  ///< by parameter name, records by field name; null without any
        bool onMainThread;
    };

    static TaVexSimulator& sharedInstance();

    /// Who logs in from now on.
    Account account() const { return account_.get(); }
    void setAccount(Account account) { account_.set(std::move(account)); }

    unsigned orientationMask() const { return orientationMask_; }
    void setOrientationMask(unsigned mask) { orientationMask_ = mask; }

    /// Later requests of this kind are answered at once with `code`.
    void answer(Request request, os::Json code);
    /// Later requests of this kind wait for deliver().
    void hold(Request request);
    /// Answers the oldest waiting request of this kind. False when none waits.
    bool deliver(Request request, const os::Json& code = kSuccess);
    /// Answers the waiting payment of this order. False when none waits.
    bool deliverPayment(const std::string& cpOrderID, const os::Json& code = kSuccess);

    /// The channel ends the session without having been asked to.
    void logOutOnItsOwn();
    /// Posts any notification the way the channel does.
    void post(std::string name, os::Json userInfo);

    /// The calls TaVexSDK got so far, oldest first: all of them, or those of one method.
    std::vector<Call> calls(std::string_view name = {}) const;

private:
    friend class TaVexSDK;

    struct Pending {
        Request request;
        TaVexSDKPayOrderInfo order = {};
    };

    struct Script {
        /// No value: held. No entry: success.
        std::map<Request, std::optional<os::Json>> codes;
        std::vector<Pending> waiting;
    };

    TaVexSimulator() = default;

    void record(std::string name, os::Json arguments = nullptr);
    void receive(const Pending& pending);
    bool deliverFirst(const std::function<bool(const Pending&)>& matches, const os::Json& code);
    void respond(const Pending& pending, const os::Json& code);
    /// Posts the recharge notification once the platform's server has heard of the payment.
    void notifyServerThenPost(const TaVexSDKPayOrderInfo& order, os::Json userInfo);

    const os::dispatch::Queue queue_ = os::dispatch::Queue::serial("TaVexSDK");
    os::Guarded<Account> account_;
    os::Guarded<Script> script_;
    os::Guarded<std::vector<Call>> calls_;
    std::atomic<unsigned> orientationMask_ = 2 | 24;  // portrait and both landscapes
};

}  // namespace tavex
