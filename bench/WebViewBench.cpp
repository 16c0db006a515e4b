#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "os/dispatch/RunLoop.h"
#include "os/ui/Application.h"
#include "os/web/WebView.h"
#include "sandbox/Sandbox.h"

namespace {

using os::web::WebView;

/// The resident memory of the engine's helper processes that this process started, in KiB.
double helperMemoryKiB() {
    double total = 0;
    const auto own = std::to_string(getpid());
    DIR* proc = opendir("/proc");
    while (const dirent* entry = readdir(proc)) {
        const std::string folder = std::string("/proc/") + entry->d_name;
        std::ifstream stat(folder + "/stat");
        std::string pid, name, state, parent;
        if (!(stat >> pid >> name >> state >> parent) || parent != own || name.find("WebKit") == std::string::npos)
            continue;
        std::ifstream status(folder + "/status");
        for (std::string key; status >> key;) {
            if (key != "VmRSS:") continue;
            double kib = 0;
            status >> kib;
            total += kib;
        }
    }
    closedir(proc);
    return total;
}

/// From a new web view to the first picture of a small page on loopback, and what the engine's
/// processes take meanwhile. Needs a display: run it under xvfb-run -a.
void CreateAWebViewAndDrawASmallPage(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("the web engine needs a display: run under xvfb-run -a");
        return;
    }
    WebView::setEngine(os::web::Engine::webKit);
    sandbox::Sandbox server;
    const auto url = server.url("/pages/notice.html");
    double memory = 0;
    for (auto _ : state) {
        auto web = os::ui::make<WebView>(os::Rect{0, 0, 360, 215});
        web->load({.url = url});
        if (!os::runloop::runUntil([&] { return web->picture() != nullptr; })) {
            state.SkipWithError("the page was not drawn");
            return;
        }
        state.PauseTiming();
        memory = std::max(memory, helperMemoryKiB());
        web.reset();
        os::runloop::runUntil([] { return helperMemoryKiB() == 0; });
        state.ResumeTiming();
    }
    state.counters["engine_MiB"] = memory / 1024;
}
BENCHMARK(CreateAWebViewAndDrawASmallPage)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
