/*
 * Times the limited-purchase page with fifty goods, first bound and drawn anew in each iteration,
 * then left on screen while its countdowns run. fiftyGoods() patches the sandbox server's fixture
 * and loads it through the view model, and bindPage() puts a page showing that data into the key
 * window. Both benchmarks need the SandboxApp and the manual clock in place before either helper
 * runs.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVLimitBuyCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "bench/SandboxApp.h"
#include "os/dispatch/Clock.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/ui/Application.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"

namespace {

using namespace os::ui;
using os::Json;

constexpr int kGoods = 50;

/// Menu 7 with fifty goods of three items each, every one counting down.
kx::KXPropsPageCell::MDict fiftyGoods(bench::SandboxApp& app) {
    // The library may enter a benchmark function several times in one process, and creating a link
    // that already exists would throw, hence the check.
    const auto bundle = os::foundation::Bundle::main().path() / "KXJOYSDK.bundle";
    if (!std::filesystem::exists(bundle))
        std::filesystem::create_directory_symlink(KX_RESOURCE_DIR "/KXJOYSDK.bundle", bundle);
    kx::KXPropsSDK::sharedInstance().props_initDatasWithDevicesInfo("bench-device", "40061");
    Screen::main().setSize({667, 375});

    auto goods = Json::array();
    for (int i = 0; i < kGoods; ++i) {
        auto items = Json::array();
        for (const char* name : {"金币", "宝石", "强化石"})
            items.push_back({{"name", name}, {"amount", 5}, {"icon", app.server.url(std::string("/images/skin/") + name + ".png")}});
        // For i = 4 this gives id "704", lost_time 3604 and is_buy 1, because 4 % 5 is 4. Ten of
        // the fifty goods have is_buy 1.
        const auto id = std::to_string(700 + i);
        goods.push_back({{"id", id},
                         {"good_id", id},
                         {"good_name", "限购礼包" + id},
                         {"money", "6"},
                         {"lost_time", 3600 + i},
                         {"is_buy", i % 5 == 4 ? 1 : 0},
                         {"items", items}});
    }
    // The patch has to come before the load below, which asks for this same menu 7.
    app.server.patchFixture("props_menus", {{"7", {{"menu_info", {{"list", goods}}}}}});
    auto client = std::make_shared<kx::KXMVPropsGiftsViewModel>();
    client->loadMenuDataWithDic({{"game_id", "1001"},
                                 {"server_id", "1"},
                                 {"role_id", "500001"},
                                 {"menu_id", "7"},
                                 {"super_user_id", "100001"}},
                                {}, {});
    // The reply is handled on the run loop, so mDict() is read only after the loop has settled.
    os::runloop::settle();
    return client->mDict();
}

std::shared_ptr<kx::KXMVLimitBuyCell> bindPage(const kx::KXPropsPageCell::MDict& data) {
    const auto page = Application::shared().keyWindow()->add<kx::KXMVLimitBuyCell>(os::Rect{0, 0, 545, 367});
    page->setUserInfo(bench::sandboxRole());
    page->binDataWithEvent("7", data, 0);
    os::runloop::settle();
    return page;
}

void BindLayOutAndDrawTheLimitedPurchasesWithFiftyGoods(benchmark::State& state) {
    bench::SandboxApp app;
    os::dispatch::ManualClock clock;
    const auto data = fiftyGoods(app);
    Renderer renderer(2);
    bindPage(data)->removeFromSuperview();  // the icons come once
    for (auto _ : state) {
        const auto page = bindPage(data);
        benchmark::DoNotOptimize(renderer.render());
        // Taking the page down is left out of the time. It must still happen in each iteration, or
        // pages would pile up in the window and each frame would have more to draw.
        state.PauseTiming();
        page->removeFromSuperview();
        os::runloop::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BindLayOutAndDrawTheLimitedPurchasesWithFiftyGoods)->Unit(benchmark::kMillisecond);

void OneSecondOfTheLimitedPurchasesCountdowns(benchmark::State& state) {
    bench::SandboxApp app;
    os::dispatch::ManualClock clock;
    const auto page = bindPage(fiftyGoods(app));
    Renderer renderer(2);
    // The first full drawing is done here, so the loop times only the frames that follow a clock
    // step.
    renderer.render();
    for (auto _ : state) {
        // One iteration is one second for the whole page: good 0 goes from 3600 to 3599, good 49
        // from 3649 to 3648.
        clock.advance(std::chrono::seconds(1));
        os::runloop::settle();
        benchmark::DoNotOptimize(renderer.render());
    }
    page->removeFromSuperview();
}
BENCHMARK(OneSecondOfTheLimitedPurchasesCountdowns)->Unit(benchmark::kMicrosecond);

}  // namespace
