#pragma once

#include <string>
#include <string_view>

#include "sandbox/Request.h"

namespace kx::test {

/// A bare connection, so that the sandbox is judged by its bytes and not by the SDK's own client.
/// A read that gets nothing for half a minute throws.
class Wire {
public:
    /// To the loopback port of the address.
    explicit Wire(std::string_view url);
    ~Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    void send(std::string_view bytes);
    void request(std::string_view method, std::string_view target, const sandbox::Headers& headers = {},
                 std::string_view body = {});
    /// Ends the sending side.
    void hangUp();

    /// Shorter when the connection ends first.
    std::string read(size_t count);
    std::string readToEnd() { return read(std::string::npos); }
    /// Up to and including the empty line.
    std::string readHead();

    struct Answer {
        int status;
        std::string location;
        std::string body;
    };
    Answer readAnswer();

    /// Whether nothing, not even the connection's end, is waiting to be read.
    bool isSilent() const;

private:
    int socket_;
};

/// One exchange on a connection of its own.
Wire::Answer fetch(std::string_view url, const sandbox::Headers& headers = {});
Wire::Answer post(std::string_view url, const std::string& contentType, std::string_view body);

inline constexpr char kFormType[] = "application/x-www-form-urlencoded";

}  // namespace kx::test
