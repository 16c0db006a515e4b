#pragma once

#include <string>
#include <vector>

#include "tests/KXMVNimbSDK/Road/RoadTest.h"

namespace kx::test {

/// A props center as a game opens it after a role report, against the sandbox ("oc_prop" "1"). The
/// props entry's delegate is a recorder in front of the platform core, so that a test sees each order
/// text and its thread, and the "isopen" flags that the centers post are kept.
class CenterTest : public RoadTest {
protected:
    CenterTest();

    /// Reports the role and makes the recorder the props entry's delegate.
    void reportRoleAndRecord();
    /// The values of "isopen" posted since the last call.
    std::vector<std::string> takeIsopen();

    /// Checks that one props order went out, for that menu, good and remarks, and that the game got it
    /// from the order answer's queue as the ten fields of its own order call: the answer's order, the
    /// role record's five and `fields`.
    void expectOneOrder(const std::string& menu, const std::string& good, const std::string& remarks,
                        const os::Json& fields);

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
