#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"

namespace {

using namespace os::ui;

/// The game's frame while the message badge pulses at rest and nothing else of the SDK is on screen:
/// the goal is at most 0.2 ms.
void FrameWhileTheMessageBadgePulses(benchmark::State& state) {
    os::foundation::Bundle::main().setPath(KX_RESOURCE_DIR);
    Screen::main().setSize({667, 375});
    auto& badge = kx::KXMVMessageNoticeView::sharedInstance();
    badge.show(1);
    // Past the slide-in, so that only the pulse moves.
    os::runloop::runFor(std::chrono::milliseconds(400));
    Renderer renderer(2);
    renderer.render();
    for (auto _ : state) {
        os::runloop::tick();
        if (renderer.needsRender()) benchmark::DoNotOptimize(renderer.render());
    }
    badge.removeFromSuperview();
}
BENCHMARK(FrameWhileTheMessageBadgePulses)->Unit(benchmark::kMicrosecond);

}  // namespace
