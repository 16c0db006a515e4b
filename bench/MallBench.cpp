/*
 * Times the mall opened on its first page, and then one open mall as it goes through all five
 * pages. MallFixture holds the menus, and the kx::bench helpers run the loops.
 */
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
        // The entry shown is menu "11" whatever the argument, so a caller that passes another id
        // binds a page that is not the selected entry's.
        window->showWithIndex(0);
        window->pageHost().bindViewWithEvent(menu, models);
        return window;
    }
};

void OpenTheMallOnAPageBuildLayOutAndDraw(benchmark::State& state) {
    const MallFixture centre;
    kx::bench::openBuildAndDraw(state, [&] { return centre.open("11"); });
}
BENCHMARK(OpenTheMallOnAPageBuildLayOutAndDraw)->Unit(benchmark::kMillisecond);

void SwitchTheMallsPageAndDraw(benchmark::State& state) {
    const MallFixture centre;
    const auto window = centre.open("11");
    // "11" is last because the mall already stands on it, so the first step is a real change.
    const char* const pages[] = {"12", "13", "14", "15", "11"};
    kx::bench::switchAndDraw(state, *window, pages, centre.models);
}
BENCHMARK(SwitchTheMallsPageAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
