#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXPieceTurnView.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/ui/Application.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"

// Goal: a marker frame, which redraws the two segments of one step, in at most 0.5 ms at scale 2.
namespace {

using namespace os::ui;

void MarkerFrameOfAWheel(benchmark::State& state) {
    os::foundation::Bundle::main().setPath(KX_RESOURCE_DIR);
    Screen::main().setSize({667, 375});
    const auto wheel = Application::shared().keyWindow()->add<ImageView>(os::Rect{34, 80, 265, 285});
    wheel->setImageNamed("KXJOYSDK.bundle/mall/turnable_welfare");
    const auto segments =
        kx::KXPieceTurnView::placeOnWheel(*wheel, {93, 16, "KXJOYSDK.bundle/mall/arrow_welfare"}, 1);
    for (size_t i = 0; i < segments.size(); ++i) {
        kx::Items row;
        row.name = "强化石" + std::to_string(i);
        row.amount = 10;
        segments[i]->setItem(row);
        segments[i]->name()->setText(row.name + " * 10");
    }
    Renderer renderer(2);
    os::runloop::tick();
    renderer.render();
    size_t at = 0;
    for (auto _ : state) {
        kx::KXPieceTurnView::markerStep(*segments[at], *segments[(at + 1) % 8]);
        at = (at + 1) % 8;
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
    }
    wheel->removeFromSuperview();
}
BENCHMARK(MarkerFrameOfAWheel)->Unit(benchmark::kMicrosecond);

}  // namespace
