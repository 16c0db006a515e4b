#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXLargeBillRow.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPropsDiscountView.h"
#include "tests/KXMVNimbSDK/Props/CenterTest.h"

namespace kx::test {

/// The discount center against the sandbox, opened as the props service core opens it.
class DiscountCenterTest : public CenterTest {
protected:
    /// Entries of these menu numbers, captioned as the bundle's discount list captions them.
    static std::vector<KXMVMenuItem> entries(std::initializer_list<const char*> menus);

    /// Reports the role and opens the center on that layout with `list` at that entry, as the props
    /// service core would; its close callback notes the flags in `closes`.
    void open(bool landscape, std::vector<KXMVMenuItem> list, int64_t index = 0);

    /// The center on screen, or null.
    static std::shared_ptr<KXDiscountWindow> center();
    static std::shared_ptr<KXMVPropsDiscountView> landscapeCenter();
    /// The menu number and sub-page of the page on show.
    static std::string shownMenu();
    static int64_t shownSubPage();
    /// The page requests since the last call: a menu's number, or "23/<edition>" for the season pass.
    std::vector<std::string> takeLoads();
    /// Taps the menu entry with that caption.
    void tapEntry(std::string_view caption);
    /// Sends the event as the page on show does, from the main queue.
    void sendEvent(KXSubviewEventType type, const os::Json& object);
    /// The number of packs the large bill on show lists.
    static size_t shownPacks();
    /// The large bill's pack rows on screen, top first.
    static std::vector<std::shared_ptr<KXLargeBillRow>> packs();

    /// Closes the center, if one is open, and lets its close and the countdowns go.
    void closeAndSettle();

    static std::vector<std::string> countdowns();
    static void startCountdown(const std::string& key);

    std::vector<int64_t> closes;
};

const char* layoutName(bool landscape);

}  // namespace kx::test
