#include <benchmark/benchmark.h>

#include <filesystem>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXKefuCenterCell.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "bench/SandboxApp.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/ui/Application.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"
#include "os/web/PageDriver.h"

namespace {

using namespace os::ui;
using os::Json;

void usePictures() {
    const auto bundle = os::foundation::Bundle::main().path() / "KXJOYSDK.bundle";
    if (!std::filesystem::exists(bundle))
        std::filesystem::create_directory_symlink(KX_RESOURCE_DIR "/KXJOYSDK.bundle", bundle);
    kx::KXPropsSDK::sharedInstance().props_initDatasWithDevicesInfo("bench-device", "40061");
    Screen::main().setSize({667, 375});
}

/// Fifty coin-shop gifts and ten recommended games.
void fillTheShop(sandbox::Sandbox& server) {
    auto gifts = Json::array();
    for (int i = 0; i < 50; ++i) {
        auto items = Json::array();
        for (int k = 0; k < 3; ++k)
            items.push_back({{"amount", 10 * (k + 1)}, {"name", "道具" + std::to_string(k)}, {"icon", ""}});
        gifts.push_back({{"id", std::to_string(900 + i)}, {"status", i % 3 == 0 ? 1 : 0},
                         {"title", "礼包 " + std::to_string(i)}, {"coins", "60"}, {"items", items}});
    }
    const auto games = [](int from, int count) {
        auto list = Json::array();
        for (int i = from; i < from + count; ++i)
            list.push_back({{"id", std::to_string(i)}, {"gameName", "游戏 " + std::to_string(i)},
                            {"gameIntroduction", "一款好玩的游戏"}, {"iosDownUrl", "https://apps.example.com/g"},
                            {"openTime", "2027-01-01"}, {"isBooking", "0"}});
        return list;
    };
    server.patchFixture("props_shop", {{"gifts", gifts}});
    server.patchFixture("props_recommend",
                        {{"trailerGames", games(1, 4)}, {"theStartingGames", games(5, 3)}, {"highQualityGames", games(8, 3)}});
}

kx::KXPropsPageCell::MDict menu9() {
    kx::KXPropsPageCell::MDict data;
    kx::KXMVPropsModel model;
    model.menu_id = "9";
    model.rule_1 = "每日签到领Zeku币";
    model.rule_2 = "Zeku币可在本页兑换礼包";
    data["9"] = model;
    return data;
}

/// The page is made, its three answers come and it is shown: made, laid out and drawn at scale 2 is
/// what counts. The bind and its round trips to the sandbox are not timed (the next figure has them):
/// the page is bound outside the window and its answers are in before it is shown, as a page whose
/// answers are at hand.
void MakeLayOutAndDrawTheDailyWelfarePageWithItsThreeAnswersAtHand(benchmark::State& state) {
    bench::SandboxApp app;
    usePictures();
    fillTheShop(app.server);
    const auto data = menu9();
    Renderer renderer(2);
    const auto window = Application::shared().keyWindow();
    for (auto _ : state) {
        const auto page = make<kx::KXDayWelfareCell>(os::Rect{0, 0, 545, 367});
        page->setUserInfo(bench::sandboxRole());
        state.PauseTiming();
        static_cast<kx::KXPropsPageCell&>(*page).binDataWithEvent("9", data, 0);
        os::runloop::settle();
        if (page->shopListArray().size() != 50 || page->recomListArray().empty()) state.SkipWithError("no answers");
        state.ResumeTiming();
        window->addSubview(page);
        os::runloop::settle();
        benchmark::DoNotOptimize(renderer.render());
        state.PauseTiming();
        page->removeFromSuperview();
        os::runloop::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(MakeLayOutAndDrawTheDailyWelfarePageWithItsThreeAnswersAtHand)->Unit(benchmark::kMillisecond);

/// The same with the bind and its three requests to the in-process sandbox over the loopback.
void BindAndDrawTheDailyWelfarePageWithItsThreeRequests(benchmark::State& state) {
    bench::SandboxApp app;
    usePictures();
    fillTheShop(app.server);
    const auto data = menu9();
    Renderer renderer(2);
    for (auto _ : state) {
        const auto page = Application::shared().keyWindow()->add<kx::KXDayWelfareCell>(os::Rect{0, 0, 545, 367});
        page->setUserInfo(bench::sandboxRole());
        static_cast<kx::KXPropsPageCell&>(*page).binDataWithEvent("9", data, 0);
        os::runloop::settle();
        benchmark::DoNotOptimize(renderer.render());
        state.PauseTiming();
        if (page->shopListArray().size() != 50 || page->recomListArray().empty()) state.SkipWithError("no answers");
        page->removeFromSuperview();
        os::runloop::settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BindAndDrawTheDailyWelfarePageWithItsThreeRequests)->Unit(benchmark::kMillisecond);

void TheCustomerServiceSitesUserInfoReply(benchmark::State& state) {
    bench::SandboxApp app;
    usePictures();
    // The reply, not the page: the page driver stands in for the site.
    os::web::WebView::setEngine(os::web::Engine::pageText);
    const auto page = Application::shared().keyWindow()->add<kx::KXKefuCenterCell>(os::Rect{0, 0, 545, 367});
    page->setUserInfo(bench::sandboxRole());
    static_cast<kx::KXPropsPageCell&>(*page).binDataWithEvent("22", {}, 0);
    os::runloop::settle();
    os::web::PageDriver site(page->wkWebView());
    for (auto _ : state) {
        site.postMessage("eventComplete", R"({"action": "webDidLoad"})");
        os::runloop::settle();
    }
    if (site.evaluatedScripts().empty()) state.SkipWithError("no reply");
    page->removeFromSuperview();
}
BENCHMARK(TheCustomerServiceSitesUserInfoReply)->Unit(benchmark::kMicrosecond);

}  // namespace
