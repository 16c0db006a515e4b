#include "sandbox/Sandbox.h"

#include <algorithm>
#include <stdexcept>

#include "os/foundation/Files.h"
#include "os/foundation/Text.h"
#include "sandbox/routes/PushCommands.h"
#include "sandbox/routes/Route.h"

namespace sandbox {
namespace {

constexpr size_t kLargestAnswerParsed = 64 << 10;

// The ports are only known once they are open, so fixtures name the origins by placeholders.
os::Json loadFixture(const std::filesystem::path& file, std::string_view origin, std::string_view paymentOrigin,
                     std::string_view pushUrl) {
    auto text = os::text::replaceAll(os::files::read(file).value_or(""), "${sandbox}", origin);
    text = os::text::replaceAll(text, "${push}", pushUrl);
    auto value = os::parseJson(os::text::replaceAll(text, "${payment}", paymentOrigin));
    if (value.is_null()) throw std::runtime_error(file.string() + " is not JSON");
    return value;
}

/// "NAME.json" is the state's member NAME; "NAME/KEY.json" its member KEY, for state that is kept a file
/// per entry.
os::Json loadFixtures(const std::filesystem::path& folder, std::string_view origin,
                      std::string_view paymentOrigin, std::string_view pushUrl) {
    auto state = os::Json::object();
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto& file = entry.path();
        if (entry.is_directory()) folders.push_back(file);
        if (file.extension() != ".json") continue;
        state[file.stem().string()] = loadFixture(file, origin, paymentOrigin, pushUrl);
    }
    for (const auto& subfolder : folders) {
        auto& member = state[subfolder.filename().string()];
        if (!member.is_object()) member = os::Json::object();
        for (const auto& entry : std::filesystem::directory_iterator(subfolder)) {
            if (entry.path().extension() != ".json") continue;
            member[entry.path().stem().string()] = loadFixture(entry.path(), origin, paymentOrigin, pushUrl);
        }
    }
    if (!state.contains("settings")) throw std::runtime_error(folder.string() + " has no settings.json");
    return state;
}

auto& member(auto& object, const std::string& name) {
    if (!object.contains(name)) throw std::out_of_range("the sandbox has no \"" + name + "\"");
    return object[name];
}

auto findFor(auto& rules, std::string_view path) {
    return std::ranges::find_if(rules, [&](const auto& rule) { return pathMatches(rule.path, path); });
}

}  // namespace

std::filesystem::path Sandbox::defaultDataFolder() {
    return KX_SANDBOX_DATA_DIR;
}

Sandbox::Sandbox(const std::filesystem::path& dataFolder, uint16_t port)
    : push_([this](const os::Json& command) {
          return state_.with([&](const os::Json& state) { return answerPush(state, command); });
      }),
      server_([this](Request request) { return handle(std::move(request)); },
              [this](WebSocketEvent event) { record(std::move(event)); }) {
    origin_ = server_.listen(port);
    paymentOrigin_ = server_.listen(0);
    state_.set(loadFixtures(dataFolder, origin_, paymentOrigin_, push_.url()));
    server_.start();
}

std::string Sandbox::url(std::string_view path) const {
    return origin_ + std::string(path);
}

std::string Sandbox::paymentUrl(std::string_view path) const {
    return paymentOrigin_ + std::string(path);
}

std::string Sandbox::webSocketUrl() const {
    return os::text::replaceAll(url(kWebSocketPath), "http://", "ws://");
}

os::Json Sandbox::channelNoticeSettings() const {
    return {{"channel_notify_url", url(kChannelNoticePath)},
            {"channel_notify_key", os::textOf(clientSettings(), "channel_notify_key")}};
}

os::Json Sandbox::fixture(const std::string& name) const {
    return state_.with([&](const os::Json& state) { return member(state, name); });
}

void Sandbox::patchFixture(const std::string& name, const os::Json& changes) {
    state_.with([&](os::Json& state) { member(state, name).merge_patch(changes); });
}

void Sandbox::setOrderPaid(const std::string& orderId, bool paid) {
    state_.with([&](os::Json& state) { member(state["orders"], orderId)["paid"] = paid; });
}

void Sandbox::pushCommand(const std::string& commandId) {
    push_.push(state_.with([&](const os::Json& state) { return pushMessage(state, commandId); }));
}

std::vector<Request> Sandbox::requests(std::string_view path) const {
    std::vector<Request> found;
    requests_.with([&](const auto& requests) {
        std::ranges::copy_if(requests, std::back_inserter(found),
                             [&](const Request& request) { return pathMatches(path, request.path); });
    });
    return found;
}

void Sandbox::route(std::string path, Handler handler) {
    overrides_.with([&](auto& rules) { rules.insert(rules.begin(), {std::move(path), std::move(handler)}); });
}

void Sandbox::route(std::string path, Response response) {
    route(std::move(path), [response = std::move(response)](const Request&) { return response; });
}

void Sandbox::inject(std::string path, Fault fault, size_t times) {
    if (times == 0) return;
    injections_.with([&](auto& rules) {
        rules.insert(rules.begin(), {std::move(path), std::move(fault), times});
    });
}

void Sandbox::restore(std::string_view path) {
    const auto remove = [&](auto& rules) {
        std::erase_if(rules, [&](const auto& rule) { return pathMatches(path, rule.path); });
    };
    overrides_.with(remove);
    injections_.with(remove);
}

HttpServer::Reply Sandbox::handle(Request request) {
    // Outside the lock, since a large form takes a while.
    const auto [desKey, desIv] = state_.with([](const os::Json& state) {
        return std::pair{setting(state, "des_key"), setting(state, "des_iv")};
    });
    request.decode(desKey, desIv);
    auto fault = takeFault(request.path);
    HttpServer::Reply reply{fault.response ? std::move(*fault.response) : respond(request), fault.delivery,
                            request.path};
    if (recording_) {
        // A test's large answers are there to be refused; parsing megabytes under the sanitizers takes
        // longer than a settle() may.
        const auto& body = reply.response.body;
        if (body.size() <= kLargestAnswerParsed) request.answer = os::parseJson(body);
        reply.delivering = [this, request = std::move(request)]() mutable {
            // In the order they came, which the workers need not keep.
            requests_.with([&](auto& requests) {
                const auto later = std::ranges::upper_bound(requests, request.arrival, {}, &Request::arrival);
                requests.insert(later, std::move(request));
            });
        };
    }
    return reply;
}

Fault Sandbox::takeFault(std::string_view path) {
    return injections_.with([&](auto& rules) {
        const auto rule = findFor(rules, path);
        if (rule == rules.end()) return Fault{};
        auto fault = rule->fault;
        if (--rule->remaining == 0) rules.erase(rule);
        return fault;
    });
}

Response Sandbox::respond(const Request& request) try {
    // Called outside every lock, so that a handler may use the sandbox.
    const auto handler = overrides_.with([&](const auto& rules) {
        const auto rule = findFor(rules, request.path);
        return rule == rules.end() ? Handler{} : rule->handler;
    });
    if (handler) return handler(request);
    return state_.with([&](os::Json& state) { return serve(request, state); });
} catch (const std::exception& error) {
    return {500, {}, Response::refusal(error.what(), "500").body};
}

void Sandbox::record(WebSocketEvent event) {
    if (recording_) webSocketEvents_.with([&](auto& events) { events.push_back(std::move(event)); });
}

}  // namespace sandbox
