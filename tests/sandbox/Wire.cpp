#include "tests/sandbox/Wire.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

#include "os/foundation/Text.h"

namespace kx::test {
namespace {

constexpr std::string_view kHost = "//127.0.0.1:";

void check(bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category());
}

std::string_view afterHost(std::string_view url) {
    return url.substr(url.find(kHost) + kHost.size());
}

std::string headerOf(const std::string& head, const std::string& name) {
    for (const auto& line : os::text::split(head, "\r\n")) {
        if (line.starts_with(name + ": ")) return line.substr(name.size() + 2);
    }
    return {};
}

Wire::Answer exchange(std::string_view method, std::string_view url, const sandbox::Headers& headers,
                      std::string_view body) {
    Wire wire(url);
    wire.request(method, afterHost(url).substr(afterHost(url).find('/')), headers, body);
    return wire.readAnswer();
}

}  // namespace

Wire::Wire(std::string_view url) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const timeval patience{30, 0};
    check(setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) == 0);
    const auto port = static_cast<uint16_t>(os::text::integerValue(afterHost(url)));
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    check(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
}

Wire::~Wire() {
    close(socket_);
}

void Wire::send(std::string_view bytes) {
    check(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes));
}

void Wire::request(std::string_view method, std::string_view target, const sandbox::Headers& headers,
                   std::string_view body) {
    auto text = std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
    if (method == "POST") text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    send(text + "\r\n" + std::string(body));
}

void Wire::hangUp() {
    shutdown(socket_, SHUT_WR);
}

std::string Wire::read(size_t count) {
    std::string bytes;
    std::array<char, 4096> block;
    while (bytes.size() < count) {
        const auto got = recv(socket_, block.data(), std::min(block.size(), count - bytes.size()), 0);
        check(got >= 0);
        if (got == 0) break;
        bytes.append(block.data(), got);
    }
    return bytes;
}

std::string Wire::readHead() {
    std::string head;
    while (!head.ends_with("\r\n\r\n")) {
        const auto next = read(1);
        if (next.empty()) throw std::runtime_error("the connection ended after \"" + head + "\"");
        head += next;
    }
    return head;
}

Wire::Answer Wire::readAnswer() {
    const auto head = readHead();
    return {std::stoi(head.substr(head.find(' '))), headerOf(head, "Location"),
            read(std::stoul(headerOf(head, "Content-Length")))};
}

bool Wire::isSilent() const {
    pollfd watched{socket_, POLLIN, 0};
    return poll(&watched, 1, 0) == 0;
}

Wire::Answer fetch(std::string_view url, const sandbox::Headers& headers) {
    return exchange("GET", url, headers, {});
}

Wire::Answer post(std::string_view url, const std::string& contentType, std::string_view body) {
    return exchange("POST", url, {{"Content-Type", contentType}}, body);
}

}  // namespace kx::test
