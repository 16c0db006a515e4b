/*
 * Times two welfare pages on enlarged sandbox menus, both when a new page is made and when a shown
 * page is bound again. Each run first creates a SandboxApp, then links the pictures into its
 * folder, and then grows the menu from the server's fixture. The order matters, since the app's
 * constructor sets the bundle path that the pictures go to. Pages are bound with the sandbox's
 * role, settled and rendered.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXHolidayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOnlineWelfareCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "bench/SandboxApp.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/ui/Application.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"

// The gift center's claim grids at their largest: bound, laid out and drawn at scale 2.
namespace {

using namespace os::ui;
using os::Json;

void usePictures() {
    const auto bundle = os::foundation::Bundle::main().path() / "KXJOYSDK.bundle";
    // Creating a link over an existing entry throws, so an existing bundle is left as it is.
    if (!std::filesystem::exists(bundle))
        std::filesystem::create_directory_symlink(KX_RESOURCE_DIR "/KXJOYSDK.bundle", bundle);
    kx::KXPropsSDK::sharedInstance().props_initDatasWithDevicesInfo("bench-device", "40061");
    Screen::main().setSize({667, 375});
}

/// The sandbox's menu, grown: 20 online-time rows of five levels, or 30 holiday tiers.
kx::KXPropsPageCell::MDict bigModels(const bench::SandboxApp& app, const std::string& menu) {
    // A copy, so the server's fixture stays as it was; `info` below refers into this copy, and
    // changes to it end up in the model.
    auto model = app.server.fixture("props_menus")[menu];
    auto& info = model["menu_info"];
    if (menu == "8") {
        // Copied before the list is emptied, as the rows below are all made from it.
        const auto row = info["list"][0];
        info["list"] = Json::array();
        auto titles = Json::array();
        // Gives the column titles 6, 12, 18, 24 and 30, one for each of the five levels.
        for (int level = 0; level < 5; ++level)
            titles.push_back({{"title", std::to_string(6 * (level + 1))}});
        info["horizontal_title"] = titles;
        for (int i = 0; i < 20; ++i) {
            // Rows get the ids 100 to 119 and the times 30 to 600. Missing levels are filled with
            // copies of the row's second pay rule, so the fixture needs at least two.
            auto each = row;
            each["tid"] = std::to_string(100 + i);
            each["online_times"] = std::to_string(30 * (i + 1));
            while (each["pay_rules"].size() < 5) each["pay_rules"].push_back(row["pay_rules"][1]);
            info["list"].push_back(each);
        }
    } else {
        // Any menu but "8" comes here and must have at least three tiers in "prop_list". The third
        // is the pattern for ids 200 to 229.
        const auto tier = info["list"]["prop_list"][2];
        info["list"]["prop_list"] = Json::array();
        for (int i = 0; i < 30; ++i) {
            auto each = tier;
            each["id"] = std::to_string(200 + i);
            info["list"]["prop_list"].push_back(each);
        }
    }
    // The model passes through the client's own view model, so the pages get the form that it
    // stores.
    kx::KXMVPropsGiftsViewModel client;
    client.setEventDataModelWithID(menu, model);
    return client.mDict();
}

// Makes a new page in each iteration, so the time covers creation, binding, settling, drawing and
// removal.
template <class Page>
void bindAndDraw(benchmark::State& state, const std::string& menu) {
    // Declared first and so destroyed last: the server is there for as long as the page and the
    // renderer are.
    bench::SandboxApp app;
    usePictures();
    const auto data = bigModels(app, menu);
    Renderer renderer(2);
    const auto show = [&] {
        const auto page = Application::shared().keyWindow()->add<Page>(os::Rect{0, 0, 545, 367});
        page->setUserInfo(bench::sandboxRole());
        page->binDataWithEvent(menu, data, 0);
        os::runloop::settle();
        benchmark::DoNotOptimize(renderer.render());
        return page;
    };
    // Once with the icons still to come, so that the loop draws them from the cache.
    show()->removeFromSuperview();
    for (auto _ : state) show()->removeFromSuperview();
}

// Keeps one page and binds the same data to it again, so the time is that of a refresh without any
// change. The first binding and its frame stay outside the loop.
template <class Page>
void rebindAndDraw(benchmark::State& state, const std::string& menu) {
    bench::SandboxApp app;
    usePictures();
    const auto data = bigModels(app, menu);
    Renderer renderer(2);
    const auto page = Application::shared().keyWindow()->add<Page>(os::Rect{0, 0, 545, 367});
    page->setUserInfo(bench::sandboxRole());
    page->binDataWithEvent(menu, data, 0);
    os::runloop::settle();
    renderer.render();
    for (auto _ : state) {
        page->binDataWithEvent(menu, data, 0);
        os::runloop::settle();
        benchmark::DoNotOptimize(renderer.render());
    }
    page->removeFromSuperview();
}

void BindAndDrawTheOnlineWelfarePageWith20RowsOf5Tiles(benchmark::State& state) {
    // The id has to agree with bigModels, which grows online-time rows for "8" and holiday tiers
    // otherwise.
    bindAndDraw<kx::KXOnlineWelfareCell>(state, "8");
}
BENCHMARK(BindAndDrawTheOnlineWelfarePageWith20RowsOf5Tiles)->Unit(benchmark::kMillisecond);

void BindAndDrawTheHolidayWelfarePageWith30Cards(benchmark::State& state) {
    bindAndDraw<kx::KXHolidayWelfareCell>(state, "10");
}
BENCHMARK(BindAndDrawTheHolidayWelfarePageWith30Cards)->Unit(benchmark::kMillisecond);

void RebindAndDrawTheShownOnlineWelfarePage(benchmark::State& state) {
    rebindAndDraw<kx::KXOnlineWelfareCell>(state, "8");
}
BENCHMARK(RebindAndDrawTheShownOnlineWelfarePage)->Unit(benchmark::kMillisecond);

void RebindAndDrawTheShownHolidayWelfarePage(benchmark::State& state) {
    rebindAndDraw<kx::KXHolidayWelfareCell>(state, "10");
}
BENCHMARK(RebindAndDrawTheShownHolidayWelfarePage)->Unit(benchmark::kMillisecond);

}  // namespace
