#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "bench/CenterFixture.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Renderer.h"

// Goal, at scale 2: a landscape privilege level picked in the drop-down, which binds the page again from
// the page models at hand without a request, laid out and drawn in at most 2 ms.
namespace {

using namespace os::ui;

/// Five sponsor levels of six items each, one of every case, two of them counting down.
os::Json fiveLevels() {
    auto levels = os::Json::array();
    const int flags[][4] = {{1, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 3600}, {0, 0, 0, 60}};
    for (int level = 0; level < 5; ++level) {
        auto items = os::Json::array();
        for (int item = 0; item < 6; ++item)
            items.push_back({{"amount", item + 1}, {"name", "道具"}, {"desc", "道具说明"}, {"icon", ""}});
        const auto& [open, got, bought, refresh] = flags[level];
        levels.push_back({{"id", std::to_string(41 + level)},
                          {"title", "档位" + std::to_string(level + 1)},
                          {"total_money", "128"},
                          {"is_open", open},
                          {"is_get", got},
                          {"is_buy", bought},
                          {"refresh_time", refresh},
                          {"items", items}});
    }
    return {{"title", "尊享特权"}, {"rule_2", "规则"}, {"menu_info", {{"total_money", "168"}, {"list", levels}}}};
}

/// Menu 4 (the sponsor rules, which start the countdowns again at every bind) or 5 (the VIP rules).
void PickALandscapePrivilegeLevelBindAndDraw(benchmark::State& state) {
    const kx::bench::CenterFixture centre({{"4", "尊享特权"}, {"5", "至尊特权"}}, fiveLevels());
    const auto menu = std::to_string(state.range(0));
    auto window = make<kx::KXMVPropsDiscountView>();
    window->setMenuGiftsInfo(centre.menus);
    window->showWithIndex(menu == "4" ? 0 : 1);
    window->pageHost().bindViewWithEvent(menu, centre.models, 0);
    Renderer renderer(2);
    os::runloop::tick();
    renderer.render();
    int64_t next = 0;
    for (auto _ : state) {
        window->pageHost().bindViewWithEvent(menu, centre.models, ++next % 5);
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
    }
    window->dissmiss();
    kx::KXMVCountdown::shareInstance().cancelAllTimers();
    os::runloop::tick();
}
BENCHMARK(PickALandscapePrivilegeLevelBindAndDraw)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
