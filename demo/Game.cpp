/*
 * Plays a small game that drives the SDK and prints what comes back. Launching subscribes to the
 * push channel, starts the SDK and registers the game as login listener. The login callback then
 * asks to enter a server, and a "1" in reply leads to the role report. Callback names are also
 * collected, so that heard() can tell whether one has come.
 */
#include "demo/Game.h"

#include <cstdio>

namespace demo {
namespace {

// The entry request and the role report both use these, so the two name the same server.
constexpr char kServerId[] = "1";
constexpr char kServerName[] = "青龙一区";

}  // namespace

void Game::launch() {
    os::ui::Screen::main().setSize({667, 375});
    // A real game hands these to the desktop, with xdg-open or SDL_OpenURL.
    os::ui::system::setURLHandlers(
        [](const std::string& url) { return std::printf("  open      %s\n", url.c_str()) > 0; },
        [](const std::string&) { return true; });

    // Subscribed before the SDK starts, so no note from the start on is missed.
    listenToThePushChannel();
    sdk_.didFinishLaunchingWithOptions(app_);
    // Needs the Game to be owned by a shared_ptr; otherwise the weak pointer is empty.
    sdk_.kxmv_setStartLoginListener(weak_from_this());
}

void Game::kxmv_NimbGetChannelLoginCallBack(const os::Json& login) {
    // A copy, so that the token is replaced in the printout alone.
    auto printable = login;
    printable["token"] = "(for the game's own server)";
    print(__func__, printable);
    sdk_.kxmv_canEnterGameWithServiceID(kServerId, kServerName);
}

void Game::canEnterListenCallBack(const std::string& mayEnter) {
    print(__func__, mayEnter);
    if (mayEnter != "1") return;
    // This callback comes on a background thread.
    os::dispatch::mainQueue().async([&sdk = sdk_] {
        // The block holds a reference to sdk_, so the Game has to live until the main queue has
        // run it.
        sdk.kxmv_superRoleUpdate({{"role_id", "hero-1"},
                                  {"role_name", "云游侠"},
                                  {"role_level", 30},
                                  {"service_id", kServerId},
                                  {"service_name", kServerName},
                                  {"role_type", "enterserver"}});
    });
}

void Game::buy(const std::string& goodName, int yuan) {
    // The amount is part of the goods id, so 6 yuan asks for "gold-6". The counter gives each
    // order of this game its own number.
    sdk_.kxmv_superOrder({{"good_id", "gold-" + std::to_string(yuan)},
                          {"good_name", goodName},
                          {"money", yuan},
                          {"game_order_sn", "demo-order-" + std::to_string(++orders_)}});
}

void Game::leaveAndComeBack() {
    using State = os::ui::Application::State;
    // In both halves the hooks run first and the state changes after them, so the SDK's hooks
    // still find the earlier state.
    sdk_.applicationWillResignActive(app_);
    sdk_.applicationDidEnterBackground(app_);
    app_.setState(State::Background);

    sdk_.applicationWillEnterForeground(app_);
    sdk_.applicationDidBecomeActive(app_);
    app_.setState(State::Active);
}

void Game::print(const std::string& callback, const os::Json& argument) {
    std::printf("  callback  %s %s\n", callback.c_str(), os::jsonText(argument).c_str());
    // Guarded because callbacks can arrive on a background thread while heard() looks through the
    // list.
    callbacks_.with([&](auto& callbacks) { callbacks.push_back(callback); });
}

// The props center holds the channel from the role report to the logout.
void Game::listenToThePushChannel() {
    auto& center = os::foundation::NotificationCenter::defaultCenter();
    const std::pair<const char*, const char*> notes[] = {{kx::kKXWebSocketDidOpenNote, "opened"},
                                                         {kx::kKXWebSocketDidCloseNote, "closed"},
                                                         {kx::kKXWebSocketdidReceiveMessageNote, nullptr}};
    // A null `what` marks the message note, whose content is printed; the other two print their
    // fixed word.
    for (const auto& [name, what] : notes) {
        pushObservers_.push_back(center.addObserver(name, [this, what](const os::foundation::Notification& note) {
            const auto message = what ? os::Json() : note.userInfo;
            const auto text = what ? std::string(what) : os::jsonText(message);
            // The first heartbeat answer finds the count at 0, raises it to 1 and is printed. The
            // later ones are counted and return here. Other notes do not touch the count.
            if (os::textOf(message, "commandId") == "10001" && heartbeatAnswers_++ > 0) return;
            std::printf("  push      %s%s\n", text.c_str(),
                        heartbeatAnswers_ == 1 && !what ? "  (the heartbeat's answer, every 6 s; counted)" : "");
        }));
    }
}

void Game::logOut() {
    if (heartbeatAnswers_ > 0) std::printf("  push      %d heartbeat answers in all\n", heartbeatAnswers_);
    sdk_.kxmv_logout();
}

bool Game::heard(const std::string& callback) {
    // Asking uses the entries up: after two calls of the same callback the first question gives
    // true and the next false, until it comes again.
    return callbacks_.with([&](auto& callbacks) { return std::erase(callbacks, callback) > 0; });
}

}  // namespace demo
