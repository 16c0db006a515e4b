#pragma once

#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "sandbox/Sandbox.h"
#include "tests/KXJOYSDK/PopView/PopTest.h"

namespace kx::test {

/// Gives the sandbox's turntables 12, 13 and 15 eight prizes each, as a wheel has segments: "金币",
/// "强化石" … "神兵碎片", with amounts rising by 5 from 95 (12) and 110 (13), and 1, 2, 1, 3, 1, 2, 1, 1
/// (15). The icons are the sandbox's images.
void putEightPrizes(sandbox::Sandbox& server);

/// The pop-up test's game and screen, with the props entry set up for the sandbox's role, and a record
/// of the events that pages send.
class TurnTableTest : public PopTest {
public:
    TurnTableTest();

    static KXJSuperRoleModel player();
    /// Notes "1 15" for event 1 with "15" in `events`.
    KXEventHandlerBlock eventRecorder();
};

}  // namespace kx::test
