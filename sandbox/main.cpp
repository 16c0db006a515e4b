/*
 * Runs the sandbox as a command-line program. main() parses the options, blocks the stop signals,
 * starts the server, prints its addresses and then sleeps in sigwait(), while a second thread
 * turns lines of standard input into push messages. Both threads use the one Sandbox object, which
 * has to outlive the input thread. The exit status is 0 after a stop or --help, 2 for refused
 * options and 1 for an exception that reaches main().
 */
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <charconv>
#include <iostream>
#include <optional>
#include <span>
#include <stop_token>
#include <thread>
#include <variant>

#include "sandbox/Sandbox.h"

namespace {

constexpr char kUsage[] =
    "usage: kx-sandbox [--data DIR] [--port N]\n"
    "  --data DIR  the folder of JSON fixtures (default: the one in the sources)\n"
    "  --port N    the loopback port of the SDK and game servers (default: 0, any free one)\n"
    "It prints its addresses: sdk_server_url is the SDK server's, and push_server_url the push server's.\n"
    "On standard input, a line \"push COMMAND\" sends that message of the push fixture to every push\n"
    "connection: 10000 logout, 10001 reminder, 10003 appointments, 10005 login ban, 10006 gift.\n";

struct Options {
    std::filesystem::path data = sandbox::Sandbox::defaultDataFolder();
    uint16_t port = 0;
    bool help = false;
};

/// The options, or why they were refused.
std::variant<Options, std::string> parseOptions(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name != "--data" && name != "--port") return "unknown option " + std::string(name);
        if (i + 1 == arguments.size()) return std::string(name) + " needs a value";
        const std::string_view value = arguments[++i];
        if (name == "--data") {
            options.data = value;
            continue;
        }
        // The type of `port` sets the range: 65536 does not fit a uint16_t and gives an error. For
        // "80x" the parse succeeds but `end` stops at the "x", so the second test is needed to
        // refuse it.
        const auto [end, error] = std::from_chars(value.begin(), value.end(), options.port);
        if (error != std::errc{} || end != value.end()) {
            return "--port takes a number from 0 to 65535, not \"" + std::string(value) + "\"";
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
    // Flushed at once, because a program that reads the addresses through a pipe would otherwise
    // wait for a full buffer.
    std::cout << std::flush;
}

/// Reads "push COMMAND" lines until the end of the input or a stop.
void servePushRequests(const std::stop_token& stop, sandbox::Sandbox& server) {
    std::string pending;
    char bytes[256];
    while (!stop.stop_requested()) {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        // The timeout of 100 ms bounds how long a stop request goes unnoticed while no input
        // comes.
        if (poll(&input, 1, 100) <= 0) continue;
        const auto count = read(STDIN_FILENO, bytes, sizeof bytes);
        // The end of the input ends only this thread; the server runs on until a signal. A last
        // line without its line feed is dropped.
        if (count <= 0) return;
        pending.append(bytes, static_cast<size_t>(count));
        // One read may hold several lines or a part of one. After "push 10000\npush 1" the first
        // command is sent and "push 1" waits in `pending` for the rest.
        for (auto end = pending.find('\n'); end != pending.npos; end = pending.find('\n')) {
            const auto line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!line.starts_with("push ")) {
                std::cerr << "kx-sandbox: unknown request \"" << line << "\"\n";
                continue;
            }
            try {
                server.pushCommand(line.substr(5));
            } catch (const std::out_of_range& error) {
                std::cerr << "kx-sandbox: " << error.what() << '\n';
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const auto parsed = parseOptions({argv + 1, argv + argc});
    if (const auto* refusal = std::get_if<std::string>(&parsed)) {
        std::cerr << "kx-sandbox: " << *refusal << "\n" << kUsage;
        return 2;
    }
    const auto* options = &std::get<Options>(parsed);
    if (options->help) {
        std::cout << kUsage;
        return 0;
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
    // Declared after `server`, so it is destroyed first: its destructor requests the stop and
    // joins the thread before the server that the thread uses goes away.
    const std::jthread pushRequests([&](const std::stop_token& stop) { servePushRequests(stop, server); });

    int received = 0;
    sigwait(&stopSignals, &received);
} catch (const std::exception& error) {
    std::cerr << "kx-sandbox: " << error.what() << '\n';
    return 1;
}
