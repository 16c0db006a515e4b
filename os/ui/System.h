#pragma once

#include <functional>
#include <string>
#include <vector>

/// What the views ask of the world outside the game's window. The game decides how each request is
/// met. Safe on any thread; a handler runs on the thread that asks.
namespace os::ui::system {

using URLHandler = std::function<bool(const std::string& url)>;

/// `open` hands an address to the browser or another app. `canOpen` says whether that would work;
/// without it only http and https addresses count. Until the game sets `open`, nothing is opened.
void setURLHandlers(URLHandler open, URLHandler canOpen = {});
bool canOpenURL(const std::string& url);
/// False when nothing was opened. A text that is no address never reaches the handler.
bool openURL(const std::string& url);

/// Lets the game shut down in its own way; without a handler exitApp() calls std::exit.
void setExitHandler(std::function<void(int status)> handler);
void exitApp(int status);

/// Tells the game of every copied text, for the desktop's clipboard.
void setPasteboardHandler(std::function<void(const std::string& text)> handler);
void setPasteboardText(const std::string& text);
std::string pasteboardText();

/// Silent: the sound is only recorded.
void playSound(const std::string& name);
/// The latest sounds, oldest first.
std::vector<std::string> playedSounds();

}  // namespace os::ui::system
