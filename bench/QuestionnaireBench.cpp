/*
 * Times the redraw of a twenty-option question each time a choice changes, in landscape and in
 * portrait. One template does the work: it prepares the sandbox app, binds the questionnaire,
 * answers the first question to reach the second, and then taps one option per iteration. The two
 * benchmarks differ only in page type, screen and frame.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXQuestionnAireCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorQuestionnAireCell.h"
#include "bench/SandboxApp.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/ui/Application.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"

// The questionnaire's question of twenty options, loaded from the sandbox, then measured, built, laid
// out and drawn again at scale 2 at each change of its choices.
namespace {

using namespace os::ui;

template <class Page>
void redrawTheTwentyOptions(benchmark::State& state, os::Size screen, os::Rect frame) {
    bench::SandboxApp app;
    const auto bundle = os::foundation::Bundle::main().path() / "KXJOYSDK.bundle";
    // The template runs for two benchmarks, and more than once for each, so the link may already
    // be there; creating it again would throw.
    if (!std::filesystem::exists(bundle))
        std::filesystem::create_directory_symlink(KX_RESOURCE_DIR "/KXJOYSDK.bundle", bundle);
    kx::KXPropsSDK::sharedInstance().props_initDatasWithDevicesInfo("bench-device", "40061");
    Screen::main().setSize(screen);
    Renderer renderer(2);
    const auto page = Application::shared().keyWindow()->add<Page>(frame);
    page->setUserInfo(bench::sandboxRole());
    // Called through the base class, since a function of the same name in Page would hide this
    // one.
    static_cast<kx::KXPropsPageCell&>(*page).binDataWithEvent("9", {}, 1);
    os::runloop::settle();
    // On to the second question, the one of twenty options.
    page->option_tap(0);
    page->btnClick(page->kNextTag);
    os::runloop::settle();
    // The size is tested first, so list[1] is read only if it exists. After SkipWithError the loop
    // below runs no iteration, but the cleanup after it still does.
    if (page->mainModel().list.size() < 2 || page->mainModel().list[1].options.size() != 20)
        state.SkipWithError("the sandbox's second question has not twenty options");
    renderer.render();
    std::size_t option = 0;
    for (auto _ : state) {
        // Taps go through options 0 to 19 and then begin again at 0, so successive iterations
        // never tap the same option.
        page->option_tap(option++ % 20);
        benchmark::DoNotOptimize(renderer.render());
    }
    // The timer belongs to a shared object that outlives the page, so it is cancelled by its key
    // before the page goes.
    kx::KXMVCountdown::shareInstance().cancelTimer(page->kCountdownKey);
    page->removeFromSuperview();
    os::runloop::settle();
}

void RedrawTheLandscapeQuestionOfTwentyOptions(benchmark::State& state) {
    redrawTheTwentyOptions<kx::KXQuestionnAireCell>(state, {667, 375}, {0, 0, 545, 367});
}
BENCHMARK(RedrawTheLandscapeQuestionOfTwentyOptions)->Unit(benchmark::kMillisecond);

void RedrawThePortraitQuestionOfTwentyOptions(benchmark::State& state) {
    redrawTheTwentyOptions<kx::KXPorQuestionnAireCell>(state, {375, 667}, {0, 0, 375, 525});
}
BENCHMARK(RedrawThePortraitQuestionOfTwentyOptions)->Unit(benchmark::kMillisecond);

}  // namespace
