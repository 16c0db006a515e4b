#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "os/dispatch/Clock.h"
#include "os/dispatch/CrashGuard.h"
#include "os/foundation/Files.h"
#include "os/foundation/Guarded.h"
#include "os/foundation/NotificationCenter.h"
#include "os/foundation/Value.h"

namespace kx::test {

using namespace std::chrono_literals;

std::filesystem::path sourceDir();
std::filesystem::path buildDir();

/// An app of its own for each test: a bundle folder that holds the resource bundle, an empty data
/// folder, the manual clock, and a record of the log and the HUD. An exception that the crash guard
/// catches fails the test, and so does a bundle image that a view asked for and did not find.
class AppTest : public testing::Test {
protected:
    static constexpr char kBundleIdentifier[] = "com.example.game";

    AppTest();
    ~AppTest() override;

    std::filesystem::path bundlePath() const { return folder_.path() / "app"; }
    std::filesystem::path dataPath() const { return folder_.path() / "data"; }

    void writePlist(const std::string& name, const os::Json& value);
    /// Changes these keys of the configuration plist; null removes one.
    void configure(const os::Json& changes);

    /// Lets everything run that needs no time to pass, transfers included.
    void settle();
    /// Settles, moves the clock on, and settles again. While a transfer is stalled on purpose,
    /// use `clock.advance` instead.
    void advance(os::dispatch::Seconds duration);

    std::vector<std::string> logLines() const { return log_.get(); }
    /// Every text the progress HUD was asked to show so far.
    const std::vector<std::string>& hudMessages();
    /// What the crash guard caught since the last call; these no longer fail the test.
    std::vector<os::dispatch::Crash> takeCrashes();
    /// The bundle images that were missing since the last call; these no longer fail the test.
    std::vector<std::string> takeMissingImages();

    os::dispatch::ManualClock clock;

private:
    os::files::TemporaryFolder folder_;
    os::Json configuration_ = os::Json::object();
    os::Guarded<std::vector<std::string>> log_;
    os::Guarded<std::vector<os::dispatch::Crash>> crashes_;
    os::Guarded<std::vector<std::string>> missingImages_;
    std::vector<std::string> hudMessages_;
    os::foundation::NotificationCenter::Token hudObserver_;
};

}  // namespace kx::test
