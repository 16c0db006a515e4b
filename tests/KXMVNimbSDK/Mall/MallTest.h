#pragma once

#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMallView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorPropsMallView.h"
#include "tests/KXMVNimbSDK/Props/CenterTest.h"

namespace kx::test {

/// The mall as a game opens it after a role report, against the sandbox.
class MallTest : public CenterTest {
protected:
    /// The mall's entries as the sandbox's boot index lists them.
    static constexpr const char* kCaptions[] = {"资源商城", "在线转盘", "福利转盘", "超级转盘", "赞助道具"};

    /// Reports the role and opens the mall on that layout at that menu (0: the first entry).
    void open(bool landscape = true, int64_t menu = 0);
    /// The window on screen, or null.
    static std::shared_ptr<KXMallWindow> mall();
    std::shared_ptr<KXPropsPageCell> page() { return mall()->pageHost().page(); }
    /// The menu number of the page on show.
    std::string shownMenu() const;
    /// Taps the menu tab with that caption.
    void tapTab(std::string_view caption);
};

}  // namespace kx::test
