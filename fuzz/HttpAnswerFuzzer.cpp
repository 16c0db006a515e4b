// Answers the request layer's requests with arbitrary bytes from a loopback server: status lines,
// headers, redirects, chunked and compressed bodies, as a hostile or broken server sends them.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "fuzz/Require.h"
#include "os/net/HttpClient.h"

using fuzz::require;

namespace {

/// Serves every connection the current answer, once its request has arrived, and closes it.
class Server {
public:
    // Port 0 lets the system pick a free port, which getsockname then reads back for port().
    Server() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The detached thread keeps using this object and serve never returns, so a Server must
        // never be destroyed.
        std::thread([this] { serve(); }).detach();
    }

    int port() const { return port_; }

    // Called from the fuzzer's thread while serve runs on its own, hence the lock.
    void answerWith(std::string answer) {
        const std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }

private:
    void serve() {
        for (;;) {
            const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            std::string request;
            char buffer[4096];
            // The search comes before the read, so the loop does not block for more bytes once the
            // blank line after the headers has arrived. It also ends when the client closes or the
            // read fails.
            for (ssize_t count; request.find("\r\n\r\n") == request.npos &&
                                (count = ::read(connection, buffer, sizeof buffer)) > 0;)
                request.append(buffer, static_cast<size_t>(count));
            std::string answer;
            {
                // Copied under the lock, so that the sending below, which may be slow, does not
                // hold up answerWith.
                const std::lock_guard lock(mutex_);
                answer = answer_;
            }
            for (size_t sent = 0; sent < answer.size();) {
                // send may take only part of the bytes, so the loop goes on from where it stopped.
                // MSG_NOSIGNAL makes a connection that the client has closed an error here instead
                // of a SIGPIPE, which would end the process.
                const auto count =
                    ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (count <= 0) break;
                sent += static_cast<size_t>(count);
            }
            ::close(connection);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string answer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One server serves all inputs of the process. It is created with new and never deleted
    // because its thread does not stop.
    static auto& server = *new Server;
    // Has to come before the request, or the connection could be served the previous input.
    server.answerWith({reinterpret_cast<const char*>(data), size});

    const auto origin = "http://127.0.0.1:" + std::to_string(server.port());
    std::promise<os::net::HttpResponse> answered;
    os::net::HttpClient::send({.url = origin + "/sdk/init",
                               .method = os::net::HttpRequest::Method::post,
                               .body = "game_id=1",
                               .timeout = os::dispatch::Seconds(5),
                               .sameOriginRedirectsOnly = true,
                               .maxAnswerBytes = 64 << 10},
                              os::net::HttpClient::callbackQueue(),
                              [&](const os::net::HttpResponse& response) { answered.set_value(response); });
    // The callback refers to the local promise, so this thread waits here until it has delivered
    // the response.
    const auto response = answered.get_future().get();

    // A transfer that breaks off after the headers must not leave a half-filled response: the
    // status is 0 and the headers are gone.
    require(response.error == os::net::Error::none || (response.status == 0 && response.headers.empty()),
            "a failed transfer has no answer");
    // The same 65536 bytes as maxAnswerBytes above, so the two change together. The cap holds for
    // failed transfers too.
    require(response.body.size() <= 64 << 10, "an answer keeps to its size cap");
    if (response.error == os::net::Error::none) {
        require(response.url.starts_with(origin), "only the first origin answers");
        response.header("Content-Type");
        response.redirectUrl();
    }
    return 0;
}
