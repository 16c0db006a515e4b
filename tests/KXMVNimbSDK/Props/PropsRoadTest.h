#pragma once

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"

namespace kx::test {

/// The props center after a role report, with the real pop-ups of the queue and a stand-in for the
/// pages that it opens. What the queue shows is noted as "lucky gift", "activity image",
/// "time-limited offer", "level offer of 2", "questionnaire 1", "service gift of 0",
/// "appointment m-2" or "page 20".
class PropsRoadTest : public RoadTest {
protected:
    using Block = KXMVPopOpeners::Block;

    PropsRoadTest();

    /// Everything shown since the last call.
    std::vector<std::string> shownSoFar();
    /// The queue's pop-ups on screen, back to front.
    std::vector<std::shared_ptr<KXMVDialogView>> onScreen() const;
    /// The front one; throws when there is none.
    std::shared_ptr<KXMVDialogView> top() const;
    /// Taps the front pop-up's close control (the lucky gift's only button), or its "go" button, and
    /// lets the tap's work run.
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
    KXMVTool& tool = KXMVTool::sharedInstance();

private:
    bool note(bool shown, std::string what);
    std::vector<std::string> shown_;
};

}  // namespace kx::test
