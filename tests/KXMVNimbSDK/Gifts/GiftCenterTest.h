#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXMVPorPropsGiftsView.h"
#include "tests/KXMVNimbSDK/Props/CenterTest.h"

namespace kx::test {

/// The gift center against the sandbox, opened with a list of the test's own or as the props service
/// core opens it.
class GiftCenterTest : public CenterTest {
protected:
    /// Entries of these menu numbers, captioned as the bundle's menu list captions them.
    static std::vector<KXMVMenuItem> entries(std::initializer_list<const char*> menus);

    /// Reports the role and opens the center on that layout with `list`, at that entry and sub-page,
    /// as the props service core would; its close callback notes the flags in `closes`.
    void open(bool landscape, std::vector<KXMVMenuItem> list, int64_t index = 0, int64_t subIndex = 0);
    /// Reports the role and asks the props service core for the gift center at that menu.
    void openThroughCore(bool landscape, int64_t menu);

    /// The center on screen, or null.
    static std::shared_ptr<KXGiftsWindow> center();
    static std::shared_ptr<KXMVPropsGiftsView> landscapeCenter();
    /// The menu number and sub-page of the page on show.
    static std::string shownMenu();
    static int64_t shownSubPage();
    /// The menus of the menu-data requests since the last call.
    std::vector<std::string> takeLoads();
    /// Taps the menu entry with that caption.
    void tapEntry(std::string_view caption);
    /// Sends the event as the page on show does, from the main queue.
    void sendEvent(KXSubviewEventType type, const os::Json& object);

    static std::vector<std::string> countdowns();
    static void startCountdown(const std::string& key);

    std::vector<int64_t> closes;
};

}  // namespace kx::test
