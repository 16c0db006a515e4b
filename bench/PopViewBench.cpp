/*
 * Times the pop-up that lists a draw's prizes: built, laid out and drawn anew each time, and then
 * scrolled one step per frame. Both benchmarks get a shown view from showDrawResult() and must
 * remove it, along with its cover, when they are done.
 */
#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/ui/Application.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"

namespace {

using namespace os::ui;

/// A draw that won 60 prizes, on a 667 x 375 screen with the bundle's pictures.
std::shared_ptr<kx::KXTurnTableGiftView> showDrawResult() {
    os::foundation::Bundle::main().setPath(KX_RESOURCE_DIR);
    Screen::main().setSize({667, 375});
    auto rows = std::make_shared<std::vector<kx::Items>>();
    // Row 0 has amount 10 and row 59 has 600; each name carries its index, so no two rows show the
    // same text.
    for (int i = 0; i < 60; ++i) {
        kx::Items row;
        row.name = "强化石" + std::to_string(i);
        row.amount = (i + 1) * 10;
        rows->push_back(std::move(row));
    }
    auto view = make<kx::KXTurnTableGiftView>();
    view->binData(std::move(rows), 12);
    view->show();
    return view;
}

void BuildLayOutAndDrawADrawResultOf60Rows(benchmark::State& state) {
    Renderer renderer(2);
    for (auto _ : state) {
        const auto view = showDrawResult();
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
        // The cover is a view of its own, so removing the pop-up alone would leave one more cover
        // to draw in each iteration.
        view->coverView()->removeFromSuperview();
        view->removeFromSuperview();
    }
}
BENCHMARK(BuildLayOutAndDrawADrawResultOf60Rows)->Unit(benchmark::kMillisecond);

void ScrollFrameOfADrawResultGrid(benchmark::State& state) {
    Renderer renderer(2);
    const auto view = showDrawResult();
    const auto& grid = view->collectionView();
    os::runloop::tick();
    renderer.render();
    // The largest useful offset: at this point the last row meets the grid's lower edge.
    const double end = grid->contentSize().height - grid->height();
    double offset = 0;
    for (auto _ : state) {
        // With an end of 100 the offset climbs 7, 14 and so on to 98; the next step would give
        // 105, so it starts again at 0.
        offset = offset + 7 > end ? 0 : offset + 7;
        grid->setContentOffset({0, offset});
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
    }
    view->coverView()->removeFromSuperview();
    view->removeFromSuperview();
}
BENCHMARK(ScrollFrameOfADrawResultGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
