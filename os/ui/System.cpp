/*
 * Holds the game's handlers, the copied text and the recent sounds in one state behind a lock.
 * Setters swap a value in; requests copy the handler out and call it after the lock is released,
 * so a handler may call back into these functions. Addresses are checked before a handler sees
 * them.
 */
#include "os/ui/System.h"

#include "os/foundation/Guarded.h"
#include "os/foundation/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace os::ui::system {
namespace {

constexpr std::size_t kRememberedSounds = 64;

struct State {
    URLHandler open, canOpen;
    std::function<void(int)> exit;
    std::function<void(const std::string&)> copy;
    std::string pasteboard;
    std::vector<std::string> sounds;
};

// Never destroyed, so it can still be used while std::exit tears down other statics.
Guarded<State>& state() {
    static auto& shared = *new Guarded<State>;
    return shared;
}

/// A copy, so that handlers run outside the lock.
template <class T>
T read(T State::*field) {
    return state().with([&](State& s) { return s.*field; });
}

// The old value leaves in the parameter and is destroyed after the lock is released, so a
// destructor of something a handler captured does not run under it.
template <class T>
void write(T State::*field, T value) {
    state().with([&](State& s) { std::swap(s.*field, value); });
}

/// In lower case; empty when `url` is no address.
std::string schemeOf(const std::string& url) {
    const std::size_t colon = url.find(':');
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    // A blank or control character anywhere in the text rejects it, not just one in the scheme.
    if (colon == std::string::npos || std::ranges::any_of(url, isBlankOrControl)) return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool valid =
        scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == std::string::npos &&
        scheme[0] >= 'a';
    return valid ? scheme : "";
}

}  // namespace

void setURLHandlers(URLHandler open, URLHandler canOpen) {
    write(&State::open, std::move(open));
    write(&State::canOpen, std::move(canOpen));
}

bool canOpenURL(const std::string& url) {
    const std::string scheme = schemeOf(url);
    if (scheme.empty()) return false;
    const URLHandler canOpen = read(&State::canOpen);
    return canOpen ? canOpen(url) : scheme == "http" || scheme == "https";
}

bool openURL(const std::string& url) {
    const std::string scheme = schemeOf(url);
    if (scheme.empty()) return false;
    if (const URLHandler open = read(&State::open)) return open(url);
    // The rest of an address may carry order or user data.
    log("no URL handler is set: a " + scheme + " address was not opened");
    return false;
}

void setExitHandler(std::function<void(int)> handler) {
    write(&State::exit, std::move(handler));
}

void exitApp(int status) {
    // When the handler returns, so does exitApp(); callers must be ready to go on.
    if (const auto handler = read(&State::exit)) return handler(status);
    std::exit(status);
}

void setPasteboardHandler(std::function<void(const std::string&)> handler) {
    write(&State::copy, std::move(handler));
}

void setPasteboardText(const std::string& text) {
    // Stored first, so a handler that asks for pasteboardText() gets the new text.
    write(&State::pasteboard, text);
    if (const auto handler = read(&State::copy)) handler(text);
}

std::string pasteboardText() {
    return read(&State::pasteboard);
}

void playSound(const std::string& name) {
    state().with([&](State& s) {
        // The 65th sound pushes out the first.
        if (s.sounds.size() == kRememberedSounds) s.sounds.erase(s.sounds.begin());
        s.sounds.push_back(name);
    });
}

std::vector<std::string> playedSounds() {
    return read(&State::sounds);
}

}  // namespace os::ui::system
