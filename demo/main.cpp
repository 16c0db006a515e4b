/*
 * Parses the command line, lays out a temporary app folder with property lists and the resource
 * bundle, and runs the tour on it. Without a sandbox URL the sandbox runs in this process and
 * supplies its settings itself; with one, the settings come from JSON fixtures whose placeholders
 * are filled with the given URLs. Both ways end in installApp, which points the main bundle at the
 * folder and so has to come before the tour. Failures travel as exceptions to the handler of main.
 */
#include <cstdio>
#include <optional>

#include "common/Settings.h"
#include "demo/Tour.h"
#include "os/foundation/Files.h"
#include "os/foundation/PropertyList.h"
#include "os/foundation/Text.h"
#include "os/net/HttpClient.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: kx-demo [--pictures DIR] [--sandbox URL [--push URL]] [--data DIR] [--fast]\n"
    "  --pictures DIR  where the screens are written, in place of those of the last run\n"
    "                  (default: demo-pictures)\n"
    "  --sandbox URL   the sdk_server_url of a running kx-sandbox (default: start one in-process)\n"
    "  --push URL      the push_server_url that kx-sandbox printed (default: none)\n"
    "  --data DIR      the sandbox's folder of JSON fixtures, which hold the keys: that of the\n"
    "                  kx-sandbox at URL (default: the one in the sources)\n"
    "  --fast          skip the pauses\n";

// An empty sandboxUrl is what selects the in-process sandbox. The pushUrl is read only while
// fixtures are filled in, where an empty one puts nothing in place of the placeholder.
struct Options {
    fs::path pictures = "demo-pictures";
    std::string sandboxUrl;
    std::string pushUrl;
    fs::path data = sandbox::Sandbox::defaultDataFolder();
    bool fast = false;
};

// Gives nothing for an unknown name and also for an option at the end without its value, because
// the i + 1 < argc test then fails and the last branch takes it. For "--fast --data d" argc is 4:
// i = 1 sets fast, i = 2 takes argv[3], and the loop ends. The word after an option is its value
// even if it starts with dashes, and a repeated option keeps its last value.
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
        } else if (name == "--push" && i + 1 < argc) {
            options.pushUrl = argv[++i];
        } else if (name == "--data" && i + 1 < argc) {
            options.data = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// What a sandbox in another process runs with.
os::Json fixture(const std::string& name, const Options& options) {
    const auto file = options.data / (name + ".json");
    const auto text = os::files::read(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    // The placeholders are filled in the raw text, before parsing, so they may stand in the middle
    // of a longer string at any depth.
    const auto withPush = os::text::replaceAll(*text, "${push}", options.pushUrl);
    auto value = os::parseJson(os::text::replaceAll(withPush, "${sandbox}", options.sandboxUrl));
    // Broken JSON parses to null, so this one test catches a syntax error as well as a file that
    // holds, say, a list.
    if (!value.is_object()) throw std::runtime_error(file.string() + " is not a JSON object");
    return value;
}

// Any answer will do: the init would only say that the sandbox refused it.
void checkReachable(const std::string& sandboxUrl) {
    using os::net::Error;
    const auto answer =
        os::net::HttpClient::sendAndWait({.url = sandboxUrl, .timeout = std::chrono::seconds(5)});
    // The status is not looked at; only a failed transfer goes on to the explanations below.
    if (answer.error == Error::none) return;
    const auto why = answer.error == Error::unsupportedUrl  ? "it is no http or https address"
                     : answer.error == Error::hostNotFound  ? "there is no such host"
                     : answer.error == Error::cannotConnect ? "nothing listens there"
                     : answer.error == Error::timedOut      ? "it did not answer within 5 seconds"
                                                            : "the connection failed";
    throw std::runtime_error("cannot reach the sandbox at " + sandboxUrl + ": " + why);
}

// Only what an earlier run wrote, so that a folder given by mistake loses nothing else.
void clearPictures(const fs::path& folder) {
    // Makes the folder and its parents on a first run, since the iterator below throws on a
    // missing one.
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto name = entry.path().filename().string();
        const auto dash = name.find('-');
        // The first character that is no digit has to be the first dash. In "03-mall.png" both are
        // at 2; in "a3-x.png" they are at 0 and 2, so it stays; "-x.png" fails dash > 0.
        const bool numbered =
            dash > 0 && dash != std::string::npos && name.find_first_not_of("0123456789") == dash;
        if (entry.is_regular_file() && numbered && name.ends_with(".png")) fs::remove(entry.path());
    }
}

// The channel's server, which the simulator plays, tells the sandbox of each payment.
os::Json withPaymentNotices(os::Json channelSettings, const std::string& sandboxUrl, const os::Json& settings) {
    // The channel settings come by value, so the caller's object keeps its content. The key is
    // copied over so that both property lists carry the same one.
    channelSettings["channel_notify_url"] = sandboxUrl + sandbox::Sandbox::kChannelNoticePath;
    channelSettings["channel_notify_key"] = os::textOf(settings, "channel_notify_key");
    return channelSettings;
}

// The files that a game ships beside its executable.
void installApp(const fs::path& folder, os::Json settings, const os::Json& channelSettings) {
    // update overwrites entries of the same name, so these values win over those that the
    // sandbox's settings bring.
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

    // The data folder lies inside the app folder but under a name of its own, apart from the
    // shipped files.
    os::foundation::Bundle::main().setPath(folder);
    os::foundation::Bundle::main().setDataPath(folder / "data");
}

}  // namespace

// Returns 0 after a full tour, 2 for a wrong command line and 1 for an exception. The handler
// covers the whole function body, so the sandbox and the temporary folder are already destroyed
// when it prints the message.
int main(int argc, char** argv) try {
    const auto options = parseOptions(argc, argv);
    if (!options) return std::fputs(kUsage, stderr), 2;

    // Before the manual clock stops the probe's time-out.
    if (!options->sandboxUrl.empty()) checkReachable(options->sandboxUrl);
    // Stays empty without --fast, and the tour then gets a null pointer in place of a clock.
    std::optional<os::dispatch::ManualClock> clock;
    if (options->fast) clock.emplace();
    // A string_view need not end in a null character, which %s relies on, hence the copy.
    os::setLogSink([](std::string_view line) { std::printf("  log       %s\n", std::string(line).c_str()); });
    os::net::Reachability::shared().setReachable(true);  // the sandbox is on loopback

    // Declared before the sandbox so that it is destroyed after it: the folder is still there
    // while the sandbox shuts down.
    const os::files::TemporaryFolder app;
    std::optional<sandbox::Sandbox> server;
    if (const auto& url = options->sandboxUrl; url.empty()) {
        server.emplace(options->data);
        installApp(app.path(), server->clientSettings(),
                   withPaymentNotices(server->channelSettings(), server->url(), server->clientSettings()));
    } else {
        const auto settings = fixture("settings", *options);
        installApp(app.path(), settings, withPaymentNotices(fixture("channel", *options), url, settings));
    }

    // Cleared only once the set-up has succeeded, so a run that fails earlier, for instance on an
    // unreadable fixture, leaves the last pictures in place.
    clearPictures(options->pictures);
    // A null server stands for a sandbox in another process.
    demo::Tour(options->pictures, server ? &*server : nullptr, clock ? &*clock : nullptr).run();
    std::printf("Done. The pictures are in %s\n", fs::absolute(options->pictures).c_str());
} catch (const std::exception& error) {
    std::fprintf(stderr, "kx-demo: %s\n", error.what());
    return 1;
}
