#include <cstdio>
#include <optional>

#include "common/Settings.h"
#include "demo/Tour.h"
#include "os/foundation/Files.h"
#include "os/foundation/PropertyList.h"
#include "os/foundation/Text.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: kx-demo [--pictures DIR] [--sandbox URL] [--fast]\n"
    "  --pictures DIR  where the screens are written (default: demo-pictures)\n"
    "  --sandbox URL   the sdk_server_url of a running kx-sandbox (default: start one in-process)\n"
    "  --fast          skip the pauses\n";

struct Options {
    fs::path pictures = "demo-pictures";
    std::string sandboxUrl;
    bool fast = false;
};

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--fast") {
            options.fast = true;
        } else if (name == "--pictures" && i + 1 < argc) {
            options.pictures = argv[++i];
        } else if (name == "--sandbox" && i + 1 < argc) {
            options.sandboxUrl = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// What a sandbox in another process runs with, unless it was given fixtures of its own.
os::Json defaultFixture(const std::string& name, const std::string& sandboxUrl) {
    const auto text = os::files::read(sandbox::Sandbox::defaultDataFolder() / (name + ".json")).value_or("");
    return os::parseJson(os::text::replaceAll(text, "${sandbox}", sandboxUrl));
}

// The files that a game ships beside its executable.
void installApp(const fs::path& folder, os::Json settings, const os::Json& channelSettings) {
    settings.update({{"privacy", "1"},
                     {"isLandscape", "1"},
                     {"icp_position", "3,12,12"},
                     {"icp_title_content", "ICP备案,示例ICP备00000000号"},
                     {"age_position", "1,12,12"},
                     {"age", "16"}});
    const std::pair<const char*, os::Json> plists[] = {
        {kx::settings::kFileName, settings},
        {"TaVexPLIST.plist", channelSettings},
        {"Info.plist", {{"CFBundleIdentifier", "com.example.kxdemo"}}}};
    for (const auto& [name, value] : plists) {
        if (!os::files::writeAtomically(folder / name, os::foundation::serializePropertyList(value))) {
            throw std::runtime_error("cannot write " + (folder / name).string());
        }
    }
    fs::copy(KX_RESOURCE_BUNDLE, folder / "KXJOYSDK.bundle", fs::copy_options::recursive);

    os::foundation::Bundle::main().setPath(folder);
    os::foundation::Bundle::main().setDataPath(folder / "data");
}

}  // namespace

int main(int argc, char** argv) try {
    const auto options = parseOptions(argc, argv);
    if (!options) return std::fputs(kUsage, stderr), 2;

    std::optional<os::dispatch::ManualClock> clock;
    if (options->fast) clock.emplace();
    os::setLogSink([](std::string_view line) { std::printf("  log       %s\n", std::string(line).c_str()); });
    os::net::Reachability::shared().setReachable(true);  // the sandbox is on loopback

    const os::files::TemporaryFolder app;
    std::optional<sandbox::Sandbox> server;
    if (const auto& url = options->sandboxUrl; url.empty()) {
        server.emplace();
        installApp(app.path(), server->clientSettings(), server->channelSettings());
    } else {
        installApp(app.path(), defaultFixture("settings", url), defaultFixture("channel", url));
    }

    fs::create_directories(options->pictures);
    demo::Tour(options->pictures, server ? &*server : nullptr, clock ? &*clock : nullptr).run();
    std::printf("Done. The pictures are in %s\n", fs::absolute(options->pictures).c_str());
} catch (const std::exception& error) {
    std::fprintf(stderr, "kx-demo: %s\n", error.what());
    return 1;
}
