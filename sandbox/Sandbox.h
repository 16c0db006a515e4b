#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "os/foundation/Guarded.h"
#include "os/foundation/Value.h"
#include "sandbox/Fault.h"
#include "sandbox/HttpServer.h"
#include "sandbox/PushServer.h"
#include "sandbox/Request.h"
#include "sandbox/Response.h"

namespace sandbox {

/// A stand-in for the platform's servers on loopback. It serves from construction to destruction, and
/// every call may come from any thread.
///
/// Wherever a call takes a `path`, "/images/*" means every path that starts so, and "*" all of them.
class Sandbox {
public:
    /// Runs on one of the server's workers. It must not wait: the other requests wait for it, unless it
    /// answers a request of over 64 KiB.
    using Handler = std::function<Response(const Request&)>;

    static constexpr size_t kAlways = std::numeric_limits<size_t>::max();

    /// The fixtures that come with the sources.
    static std::filesystem::path defaultDataFolder();

    /// Port 0 is any free one. Throws std::runtime_error for bad fixtures or a port that is taken.
    explicit Sandbox(const std::filesystem::path& dataFolder = defaultDataFolder(), uint16_t port = 0);

    // Addresses

    /// On the origin of the SDK server and the game server.
    std::string url(std::string_view path = {}) const;
    /// On the second origin, that of the WeChat check page.
    std::string paymentUrl(std::string_view path = {}) const;
    std::string webSocketUrl() const;
    /// The push server's own address, which the fixtures call "${push}".
    std::string pushServerUrl() const { return push_.url(); }

    /// What a game's configuration plist needs to talk to this sandbox: game id, addresses and keys.
    os::Json clientSettings() const { return fixture("settings"); }
    /// What the channel's plist needs.
    os::Json channelSettings() const { return fixture("channel"); }

    /// Where the channel's server, which TaVexSimulator plays, tells of a payment that it took.
    static constexpr char kChannelNoticePath[] = "/pay/notify";
    /// The channel plist's keys that make the simulator tell this sandbox of its payments.
    os::Json channelNoticeSettings() const;

    // State. Each NAME.json of the data folder is a fixture; the files themselves never change.
    // An unknown name or order throws std::out_of_range.

    os::Json fixture(const std::string& name) const;
    /// A JSON merge patch: objects are merged, null removes a key, anything else replaces.
    void patchFixture(const std::string& name, const os::Json& changes);
    void setOrderPaid(const std::string& orderId, bool paid = true);

    // What arrived

    /// Oldest first. A request is here before its answer leaves, and so is a stalled one.
    std::vector<Request> requests(std::string_view path = "*") const;
    std::vector<WebSocketEvent> webSocketEvents() const { return webSocketEvents_.get(); }
    void clearRequests() { requests_.set({}); }
    void setRecording(bool recording) { recording_ = recording; }
    /// How much of a large answer went out before the client hung up, give or take the sockets' buffers.
    HttpServer::Traffic traffic() const { return server_.traffic(); }

    // Overrides and faults. The latest one that fits a path counts.

    /// Takes the place of the path's route and its checks, or serves a new path, for any method.
    void route(std::string path, Handler handler);
    void route(std::string path, Response response);
    /// For the next `times` requests.
    void inject(std::string path, Fault fault, size_t times = kAlways);
    /// Lets the answers go that `stall` and `drip` hold at this moment. The fault itself stays.
    void release(std::string path = "*") { server_.release(std::move(path)); }
    /// Removes the overrides and faults that were set for the path.
    void restore(std::string_view path = "*");

    // To every open WebSocket

    void pushText(std::string text) { server_.pushText(std::move(text)); }
    /// The protocol allows a reason of up to 123 bytes.
    void closeWebSockets(uint16_t code, std::string reason = {}) {
        server_.closeWebSockets(code, std::move(reason));
    }
    /// Without a close frame.
    void dropWebSockets() { server_.dropWebSockets(); }

    // The push server, on a port of its own: what it received, its faults, and stopping it

    PushServer& pushServer() { return push_; }
    /// Sends the "push" fixture's message for the command to every open push connection.
    /// Throws std::out_of_range for a command that the fixture lacks.
    void pushCommand(const std::string& commandId);

private:
    struct Override {
        std::string path;
        Handler handler;
    };
    struct Injection {
        std::string path;
        Fault fault;
        size_t remaining;
    };

    HttpServer::Reply handle(Request request);
    Fault takeFault(std::string_view path);
    Response respond(const Request& request);
    void record(WebSocketEvent event);

    os::Guarded<os::Json> state_;
    os::Guarded<std::vector<Override>> overrides_;    // latest first
    os::Guarded<std::vector<Injection>> injections_;  // latest first
    os::Guarded<std::vector<Request>> requests_;
    os::Guarded<std::vector<WebSocketEvent>> webSocketEvents_;
    std::atomic<bool> recording_ = true;
    std::string origin_;
    std::string paymentOrigin_;
    PushServer push_;
    HttpServer server_;  // last: its thread uses all of the above
};

}  // namespace sandbox
