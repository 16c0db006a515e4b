#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMallView.h"
#include "bench/CenterFixture.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Renderer.h"

namespace {

using namespace os::ui;

/// The mall's five menus.
struct MallFixture : kx::bench::CenterFixture {
    MallFixture()
        : CenterFixture({{"11", "资源商城"}, {"15", "在线转盘"}, {"12", "福利转盘"}, {"13", "超级转盘"}, {"14", "赞助道具"}}) {}

    std::shared_ptr<kx::KXMVPropsMallView> open(const std::string& menu) const {
        auto window = make<kx::KXMVPropsMallView>();
        window->setMenuHallInfo(menus);
        window->showWithIndex(0);
        window->pageHost().bindViewWithEvent(menu, models);
        return window;
    }
};

void OpenTheMallOnAPageBuildLayOutAndDraw(benchmark::State& state) {
    const MallFixture mall;
    Renderer renderer(2);
    for (auto _ : state) {
        const auto window = mall.open("11");
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
        state.PauseTiming();
        window->dissmiss();
        os::runloop::tick();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTheMallOnAPageBuildLayOutAndDraw)->Unit(benchmark::kMillisecond);

void SwitchTheMallsPageAndDraw(benchmark::State& state) {
    const MallFixture mall;
    Renderer renderer(2);
    const auto window = mall.open("11");
    os::runloop::tick();
    renderer.render();
    const char* const pages[] = {"12", "13", "14", "15", "11"};
    size_t next = 0;
    for (auto _ : state) {
        window->pageHost().bindViewWithEvent(pages[next++ % std::size(pages)], mall.models);
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
    }
    window->dissmiss();
    os::runloop::tick();
}
BENCHMARK(SwitchTheMallsPageAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
