/*
 * Times the gift center opened from nothing, and then one open window as it moves between pages. A
 * GiftsFixture supplies the menus and models, its open() binds menu 3, and the kx::bench helpers
 * run the timing loops.
 */
#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "bench/CenterFixture.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Renderer.h"

namespace {

using namespace os::ui;

/// The gift center's menus; menu 3 with three levels, whose drop-down shows under its entry.
struct GiftsFixture : kx::bench::CenterFixture {
    // Menu 3 has to stay first, since open() shows index 0 and binds "3". The level list has two
    // entries with is_open 1 and one with 0.
    GiftsFixture()
        : CenterFixture({{"3", "特权礼包"}, {"8", "在线福利"}, {"9", "每日福利"}, {"10", "节日福利"},
                         {"19", "幸运翻牌"}, {"22", "客服中心"}},
                        {{"menu_info",
                          {{"list",
                            {{{"id", "31"}, {"title", "VIP1"}, {"is_open", 1}},
                             {{"id", "32"}, {"title", "VIP2"}, {"is_open", 1}},
                             {{"id", "33"}, {"title", "VIP3"}, {"is_open", 0}}}}}}}) {}

    std::shared_ptr<kx::KXMVPropsGiftsView> open() const {
        auto window = make<kx::KXMVPropsGiftsView>();
        window->setMenuGiftsInfo(menus);
        window->showWithIndex(0);
        window->pageHost().bindViewWithEvent("3", models);
        return window;
    }
};

void OpenTheGiftCenterBuildLayOutAndDraw(benchmark::State& state) {
    const GiftsFixture centre;
    kx::bench::openBuildAndDraw(state, [&] { return centre.open(); });
}
BENCHMARK(OpenTheGiftCenterBuildLayOutAndDraw)->Unit(benchmark::kMillisecond);

void SwitchTheGiftCentersPageFromTheCacheAndDraw(benchmark::State& state) {
    const GiftsFixture centre;
    // Opened once, ahead of the helper, so that building the window is not part of the switching
    // time.
    const auto window = centre.open();
    // The pages that show what the models hold without asking a server of their own.
    const char* const pages[] = {"8", "10", "3"};
    // The window stands on "3" at this point, so starting with "8" makes the first step a real
    // change of page.
    kx::bench::switchAndDraw(state, *window, pages, centre.models);
}
BENCHMARK(SwitchTheGiftCentersPageFromTheCacheAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
