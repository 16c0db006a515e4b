#pragma once

#include "KXMVNimbSDK/KXMVNimbSDK.h"
#include "TaVexSdk/TaVexSimulator.h"
#include "os/ui/Driver.h"
#include "tests/support/SandboxTest.h"

namespace kx::test {

/// Something the game's listener or the props center's observers heard.
struct Heard {
    std::string name;
    os::Json value;
    bool onMainThread = true;

    bool operator==(const Heard&) const = default;
    friend void PrintTo(const Heard& heard, std::ostream* out);
};

/// The whole SDK as a game sees it, against the sandbox and the channel simulator.
class RoadTest : public SandboxTest {
protected:
    RoadTest();
    /// Fails the test when the log holds a key, a token, or user, role or order data.
    ~RoadTest() override;

    static os::Json role(const os::Json& changes = os::Json::object());
    static os::Json order(const std::string& number = "cp-order-1");

    // Each takes the road that far, lets the guards run out, and forgets what was heard and sent.
    void launch();
    void logIn();
    void reportRole();

    /// What was heard since the last call, once everything has settled.
    std::vector<Heard> heard();
    /// The same without waiting for transfers.
    std::vector<Heard> heardSoFar();
    void tap(std::string_view text);
    static bool shows(std::string_view text) { return os::ui::driver::findText(text) != nullptr; }

    MVLCoreEntity& core = MVLCoreEntity::sharedInstance();
    KXPropsSDK& props = KXPropsSDK::sharedInstance();
    tavex::TaVexSimulator& channel = tavex::TaVexSimulator::sharedInstance();
    os::ui::Application& app = os::ui::Application::shared();
    std::vector<std::string> openedUrls;

private:
    class Listener;

    void startAfresh();

    std::shared_ptr<Listener> listener_;
    std::vector<os::foundation::NotificationCenter::Token> observers_;
};

}  // namespace kx::test
