#pragma once

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"

namespace kx::test {

/// The props center after a role report, with stand-ins for the pop-ups and pages that the queue opens.
/// Each stand-in keeps to what its view does with the queue, and records what it was shown.
class PropsRoadTest : public RoadTest {
protected:
    using Block = KXMVPopOpeners::Block;

    /// One pop-up or page on screen, as the stand-ins show it: "lucky gift", "activity image",
    /// "time-limited offer", "level offer", "questionnaire 1", "service gift", "appointment", "page 20".
    struct Shown {
        std::string what;
        Block go;
        Block close;
    };

    PropsRoadTest();

    /// Everything shown since the last call.
    std::vector<std::string> shownSoFar();
    /// What is shown now and its buttons; throws when nothing is.
    Shown top() const;
    /// Presses the front pop-up's button.
    void close();
    void go();

    static std::vector<std::string> queue() { return KXPopQueue::entries(); }
    static std::vector<std::string> countdowns() { return KXMVCountdown::shareInstance().timerDictionary(); }
    /// The requests of the path since the last clearRequests.
    size_t count(std::string_view path) const { return server.requests(path).size(); }

    /// Whether the stand-in page opening lets a page open.
    bool pagesOpen = true;
    std::vector<int64_t> openedMenus;
    int closedCenters = 0;
    std::vector<Shown> onScreen;
    KXMVTool& tool = KXMVTool::sharedInstance();

private:
    bool show(std::string what, Block go, Block close);
    std::vector<std::string> shown_;
};

}  // namespace kx::test
