#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Push/KXMVSocketMachine.h"
#include "KXJOYSDK/MVLibs/Main/Push/KXMVSocketTransport.h"
#include "os/dispatch/Timer.h"
#include "os/foundation/Guarded.h"

namespace kx {

struct KXJSuperRoleModel;

/// The push channel: one connection to the push server while a role is reported, its 6-second
/// heartbeat and its reopening after a loss.
///
/// Safe on any thread. Every call takes effect on the main queue, in the order of the calls; events and
/// the notifications of KXMVWebSocketNotes.h come there too.
class KXMVWebSocketUtility {
public:
    static KXMVWebSocketUtility& instance();

    std::shared_ptr<const KXJSuperRoleModel> userInfo() const { return userInfo_.get(); }
    /// The role whose ids the heartbeat carries.
    void setUserInfo(std::shared_ptr<const KXJSuperRoleModel> role) { userInfo_.set(std::move(role)); }

    /// Opens a connection unless one exists or the address is blank.
    void KXMVSocketOpenWithURLString(std::string url);
    /// Closes and drops the connection, stops the heartbeat and withdraws any reopen.
    void KXMVSocketClose();
    /// Sends the text if the connection is open, and otherwise drops it; unless there is no connection
    /// at all, it then closes and reopens as `reConnect` does.
    void sendData(std::string text);
    /// Closes, and opens again after 0, 2, 4 … 64 s, one step further each time, until an open has
    /// proved itself.
    void reConnect();
    void initHeartBeat();
    void destoryHeartBeat();
    /// One heartbeat "10001", unless the role has no superrole_id.
    void sentheart();
    void ping();

    /// Of the current connection; 0 (connecting) also when there is none.
    int socketReadyState() const;
    /// The address of the last open.
    std::string urlString() const { return urlString_.get(); }

    /// Where connections come from; WebSockets unless set.
    void setTransport(std::shared_ptr<KXMVSocketTransport> transport) {
        transport_.set(std::move(transport));
    }

private:
    using Event = KXMVSocketMachine::Event;
    using ReadyState = os::net::WebSocket::ReadyState;

    KXMVWebSocketUtility();

    /// Main queue only, from here on.
    void handle(const Event& event);
    void perform(const KXMVSocketMachine::Action& action);
    void connect(uint64_t number, const std::string& url);
    ReadyState currentReadyState() const;

    os::Guarded<std::shared_ptr<const KXJSuperRoleModel>> userInfo_;
    os::Guarded<std::shared_ptr<KXMVSocketTransport>> transport_;
    os::Guarded<std::string> urlString_;
    os::Guarded<std::shared_ptr<KXMVSocketConnection>> socket_;

    KXMVSocketMachine::State state_;
    os::dispatch::Timer heartbeat_;
    os::dispatch::Timer proof_;
    std::map<uint64_t, os::dispatch::Timer> reopens_;
};

}  // namespace kx
