#include <signal.h>

#include <charconv>
#include <iostream>
#include <optional>
#include <span>

#include "sandbox/Sandbox.h"

namespace {

constexpr char kUsage[] =
    "usage: kx-sandbox [--data DIR] [--port N]\n"
    "  --data DIR  the folder of JSON fixtures (default: the one in the sources)\n"
    "  --port N    the loopback port of the SDK and game servers (default: any free one)\n";

struct Options {
    std::filesystem::path data = sandbox::Sandbox::defaultDataFolder();
    uint16_t port = 0;
};

std::optional<Options> parseOptions(std::span<char*> arguments) {
    if (arguments.size() % 2 != 0) return std::nullopt;
    Options options;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i], value = arguments[i + 1];
        if (name == "--data") {
            options.data = value;
        } else if (name == "--port") {
            const auto [end, error] = std::from_chars(value.begin(), value.end(), options.port);
            if (error != std::errc{} || end != value.end()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// The keys stay in the fixtures.
void printAddresses(const sandbox::Sandbox& server) {
    const auto settings = server.clientSettings();
    for (const auto& entry : settings.items()) {
        if (entry.key().ends_with("_url"))
            std::cout << entry.key() << ' ' << os::textOf(entry.value()) << '\n';
    }
    std::cout << "websocket " << server.webSocketUrl() << std::endl;
}

}  // namespace

int main(int argc, char** argv) try {
    const auto options = parseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }

    // Blocked before the server's thread starts, so that only sigwait() sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    sandbox::Sandbox server(options->data, options->port);
    server.setRecording(false);
    printAddresses(server);

    int received = 0;
    sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    std::cerr << "kx-sandbox: " << error.what() << '\n';
    return 1;
}
