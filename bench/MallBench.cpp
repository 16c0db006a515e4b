#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMallView.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"

namespace {

using namespace os::ui;

/// The mall's five menus and the sandbox's page model of each, on a 667 x 375 screen with the bundle's
/// pictures. No server answers: the pages are bound from here.
struct MallFixture {
    MallFixture() {
        os::setLogSink([](std::string_view) {});
        os::foundation::Bundle::main().setPath(KX_RESOURCE_DIR);
        Screen::main().setSize({667, 375});
        for (const auto& [id, name] : {std::pair{"11", "资源商城"},
                                       {"15", "在线转盘"},
                                       {"12", "福利转盘"},
                                       {"13", "超级转盘"},
                                       {"14", "赞助道具"}}) {
            menus.push_back({.menu_id = id, .menu_name = name});
            client.setEventDataModelWithID(id,
                                           {{"menu_id", id}, {"rule_1", "每日可领"}, {"day_gift_get", 0}});
        }
        models = client.mDict();
    }

    std::shared_ptr<kx::KXMVPropsMallView> open(const std::string& menu) const {
        auto window = make<kx::KXMVPropsMallView>();
        window->setMenuHallInfo(menus);
        window->showWithIndex(0);
        window->pageHost().bindViewWithEvent(menu, models);
        return window;
    }

    std::vector<kx::KXMVMenuItem> menus;
    kx::KXMVPropsGiftsViewModel client;
    kx::KXMVPropsGiftsViewModel::MDict models;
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
