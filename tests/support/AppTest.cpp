#include "tests/support/AppTest.h"

#include "common/Settings.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/foundation/PropertyList.h"
#include "os/net/Reachability.h"
#include "os/ui/Image.h"
#include "os/ui/ProgressHUD.h"
#include "os/ui/System.h"
#include "os/web/WebView.h"

namespace kx::test {
namespace {

// File by file, so that a test may replace or remove any of them without touching the repository.
void linkFolder(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::filesystem::create_directories(target);
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        if (entry.is_directory())
            linkFolder(entry, target / entry.path().filename());
        else
            std::filesystem::create_symlink(entry, target / entry.path().filename());
    }
}

}  // namespace

std::filesystem::path sourceDir() {
    return KX_SOURCE_DIR;
}

std::filesystem::path buildDir() {
    return KX_BINARY_DIR;
}

AppTest::AppTest() {
    os::foundation::Bundle::main().setPath(bundlePath());
    os::foundation::Bundle::main().setDataPath(dataPath());
    writePlist("Info.plist", {{"CFBundleIdentifier", kBundleIdentifier}});
    linkFolder(sourceDir() / "KXJOYSDK.bundle", bundlePath() / "KXJOYSDK.bundle");
    os::net::Reachability::shared().setReachable(true);
    // The page driver acts for the page, unless a test asks for the engine; whatever the engine
    // keeps, it keeps in the test's own folder.
    os::web::WebView::setEngine(os::web::Engine::pageText);
    setenv("XDG_CACHE_HOME", (folder_.path() / "cache").c_str(), 1);

    os::setLogSink(
        [this](std::string_view line) { log_.with([&](auto& lines) { lines.emplace_back(line); }); });
    os::dispatch::setCrashHandler(
        [this](const auto& crash) { crashes_.with([&](auto& crashes) { crashes.push_back(crash); }); });
    os::ui::setMissingImageHandler([this](std::string_view path) {
        missingImages_.with([&](auto& paths) { paths.emplace_back(path); });
    });
    // Exiting with status 0 would pass for a test that succeeded.
    os::ui::system::setExitHandler([](int) { ADD_FAILURE() << "the app was asked to exit"; });
    hudObserver_ = os::foundation::NotificationCenter::defaultCenter().addObserver(
        os::ui::ProgressHUD::kDidShowNotification,
        [this](const auto& note) { hudMessages_.push_back(os::textOf(note.userInfo, "status")); });
}

AppTest::~AppTest() {
    os::setLogSink({});
    os::dispatch::setCrashHandler({});
    for (const auto& crash : takeCrashes())
        ADD_FAILURE() << "uncaught " << crash.type << ": " << crash.reason;
    os::ui::setMissingImageHandler({});
    for (const auto& path : takeMissingImages()) ADD_FAILURE() << "missing bundle image " << path;
}

std::vector<std::string> AppTest::takeMissingImages() {
    return missingImages_.with([](auto& paths) { return std::exchange(paths, {}); });
}

void AppTest::writePlist(const std::string& name, const os::Json& value) {
    ASSERT_TRUE(
        os::files::writeAtomically(bundlePath() / name, os::foundation::serializePropertyList(value)));
}

void AppTest::configure(const os::Json& changes) {
    configuration_.merge_patch(changes);
    writePlist(settings::kFileName, configuration_);
}

void AppTest::settle() {
    ASSERT_TRUE(os::runloop::settle()) << "work is still under way";
}

void AppTest::advance(os::dispatch::Seconds duration) {
    settle();
    clock.advance(duration);
    settle();
}

const std::vector<std::string>& AppTest::hudMessages() {
    os::runloop::drain();
    return hudMessages_;
}

std::vector<os::dispatch::Crash> AppTest::takeCrashes() {
    return crashes_.with([](auto& crashes) { return std::exchange(crashes, {}); });
}

}  // namespace kx::test
