/*
 * Times the recharge page in its landscape and portrait windows, and then frames of its coin rain.
 * RechargeFixture::open() works for either window type: it sets the screen, shows the window and
 * binds menu 20. The two page benchmarks hand that window to the shared switching helper, while
 * the coin benchmark drives the clock, the run loop and the renderer itself.
 */
#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVInfiniteRechargeCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPropsDiscountView.h"
#include "bench/CenterFixture.h"
#include "os/dispatch/Clock.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Driver.h"
#include "os/ui/Renderer.h"

namespace {

using namespace os::ui;

/// Eight amounts, the fourth of which plays, and rules of both kinds.
os::Json recharge() {
    auto rules = os::Json::array();
    // Rule 3, for example, has online_times 90, get_nums 3 and is_get 0. The six is_get values run
    // 1, 2, 0, 1, 2, 0, so each state comes up twice.
    for (int i = 1; i <= 6; ++i) rules.push_back({{"online_times", 30 * i}, {"get_nums", i}, {"is_get", i % 3}});
    return {{"title", "无限刷充"},
            {"menu_info",
             {{"config",
               {{"money_list", {"6", "30", "68", "100", "198", "328", "648", "1000"}},
                {"select_money", 100},
                {"nums", 3},
                {"rules", "规则"},
                {"online_time_rules", rules}}}}}};
}

struct RechargeFixture : kx::bench::CenterFixture {
    RechargeFixture() : CenterFixture({{"20", "无限刷充"}, {"18", "大额福利"}}, recharge()) {}

    template <class Window>
    std::shared_ptr<Window> open(os::Size screen) const {
        // The size is set before the window is made, so that the window is built for the screen it
        // will be drawn on.
        Screen::main().setSize(screen);
        auto window = make<Window>();
        window->setMenuGiftsInfo(menus);
        window->showWithIndex(0);
        window->pageHost().bindViewWithEvent("20", models);
        os::runloop::tick();
        return window;
    }
};

// Window and screen must be chosen together: the landscape type goes with 667 x 375, the portrait
// one with 375 x 667.
template <class Window>
void BindAndDrawTheRechargePage(benchmark::State& state, os::Size screen) {
    const RechargeFixture centre;
    const auto window = centre.open<Window>(screen);
    kx::bench::switchAndDraw(state, *window, std::vector<std::string>{"20"}, centre.models);
}
void BindAndDrawTheLandscapeRechargePage(benchmark::State& state) {
    BindAndDrawTheRechargePage<kx::KXMVPropsDiscountView>(state, {667, 375});
}
BENCHMARK(BindAndDrawTheLandscapeRechargePage)->Unit(benchmark::kMillisecond);

void BindAndDrawThePortraitRechargePage(benchmark::State& state) {
    BindAndDrawTheRechargePage<kx::KXPorPropsDiscountView>(state, {375, 667});
}
BENCHMARK(BindAndDrawThePortraitRechargePage)->Unit(benchmark::kMillisecond);

/// Frames just after the rain's fiftieth tick, while all its coins are falling: each a moment later, so
/// that every coin has moved. The first coin lands 10 ms after that tick, so the run is kept shorter.
void DrawAFrameOfFiftyFallingCoins(benchmark::State& state) {
    os::dispatch::ManualClock clock;
    const RechargeFixture centre;
    const auto window = centre.open<kx::KXMVPropsDiscountView>({667, 375});
    // page() is typed as a more general page, so the cast checks that the recharge page really is
    // showing and gives null if another one is.
    const auto page = std::dynamic_pointer_cast<kx::KXMVInfiniteRechargeCell>(window->pageHost().page());
    if (!page) {
        // SkipWithError only marks the run as failed and does not leave the function, so the
        // return keeps the null page from being used.
        state.SkipWithError("the recharge page is not on show");
        return;
    }
    auto& rain = page->coinRain();
    rain.seed(50);
    rain.configJinbiView();
    // Steps of 20 ms with a run-loop pass after each let the rain take its ticks one by one; fifty
    // of them make one second.
    for (int tick = 0; tick < kx::KXInfiniteCoinRain::kTicks; ++tick) {
        clock.advance(std::chrono::milliseconds(20));
        os::runloop::tick();
    }
    Renderer renderer(2);
    renderer.render();
    for (auto _ : state) {
        clock.advance(std::chrono::microseconds(2));
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
    }
    state.counters["coins"] = static_cast<double>(rain.imageNumber());
    window->dissmiss();
    os::runloop::tick();
}
// The count is fixed because the library would otherwise choose its own. 2000 steps of 2 µs move
// the clock by 4 ms, well inside the 10 ms before the first coin lands; 5000 steps would use them
// up.
BENCHMARK(DrawAFrameOfFiftyFallingCoins)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
