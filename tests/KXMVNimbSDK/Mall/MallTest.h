#pragma once

#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMallView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorPropsMallView.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"

namespace kx::test {

/// The mall as a game opens it after a role report, against the sandbox. The props entry's delegate is
/// a recorder in front of the platform core, so that a test sees each order text and its thread.
class MallTest : public RoadTest {
protected:
    /// The mall's entries as the sandbox's boot index lists them.
    static constexpr const char* kCaptions[] = {"资源商城", "在线转盘", "福利转盘", "超级转盘", "赞助道具"};

    MallTest();

    /// Reports the role and opens the mall on that layout at that menu (0: the first entry).
    void open(bool landscape = true, int64_t menu = 0);
    /// The window on screen, or null.
    static std::shared_ptr<KXMallWindow> mall();
    std::shared_ptr<KXPropsPageCell> page() { return mall()->pageHost().page(); }
    /// The menu number of the page on show.
    std::string shownMenu() const;
    /// Taps the menu tab with that caption.
    void tapTab(std::string_view caption);
    /// The values of "isopen" posted since the last call.
    std::vector<std::string> takeIsopen();

    struct Order {
        std::string text;
        bool onMainThread = false;
    };
    std::vector<Order> orders;

private:
    class Recorder;
    std::shared_ptr<Recorder> recorder_;
    std::vector<std::string> isopen_;
    os::foundation::NotificationCenter::Token isopenObserver_;
};

}  // namespace kx::test
