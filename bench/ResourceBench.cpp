/*
 * Times two mall pages fed by the sandbox: the resource cabinet while a countdown runs, and the
 * sponsor page bound afresh in each iteration. usePictures() prepares the bundle, the SDK and the
 * screen, menuData() loads one menu's reply, and showPage() joins the two into a page on screen.
 * The sponsor benchmark calls the first two itself, so that loading stays outside its loop. Each
 * needs a live SandboxApp.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinetCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorVIPPropsCell.h"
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

/// The sandbox's menu data, as the window hands it to its page.
kx::KXPropsPageCell::MDict menuData(const char* menu) {
    auto client = std::make_shared<kx::KXMVPropsGiftsViewModel>();
    client->loadMenuDataWithDic({{"game_id", "1001"},
                                 {"server_id", "1"},
                                 {"role_id", "500001"},
                                 {"menu_id", menu},
                                 {"super_user_id", "100001"}},
                                {}, {});
    // mDict() is filled by a reply that comes in through the run loop, so the loop must settle
    // before it is read.
    os::runloop::settle();
    return client->mDict();
}

/// The sandbox app's folder, with the resource bundle's pictures beside its plist.
void usePictures() {
    const auto bundle = os::foundation::Bundle::main().path() / "KXJOYSDK.bundle";
    // exists() follows links, so once the link is made and its target is there, later calls leave
    // it alone.
    if (!std::filesystem::exists(bundle))
        std::filesystem::create_directory_symlink(KX_RESOURCE_DIR "/KXJOYSDK.bundle", bundle);
    kx::KXPropsSDK::sharedInstance().props_initDatasWithDevicesInfo("bench-device", "40061");
    Screen::main().setSize({667, 375});
}

template <class Cell>
std::shared_ptr<Cell> showPage(const char* menu) {
    usePictures();
    auto page = Application::shared().keyWindow()->add<Cell>(os::Rect{0, 0, 667, 375});
    page->setUserInfo(bench::sandboxRole());
    // The same id selects the data to load and the page's event, so the two cannot drift apart.
    page->binDataWithEvent(menu, menuData(menu));
    os::runloop::settle();
    return page;
}

void FrameOfACabinetCountdownTick(benchmark::State& state) {
    bench::SandboxApp app;
    os::dispatch::ManualClock clock;
    const auto page = showPage<kx::KXResourceCabinetCell>("11");
    // The tab whose free activation runs down.
    page->tapResourcePropsView(page->welfarecellArray().at(2));
    Renderer renderer(2);
    renderer.render();
    for (auto _ : state) {
        // A whole minute passes per iteration, and the frame is drawn straight after it, with no
        // run-loop pass in between.
        clock.advance(std::chrono::seconds(60));
        benchmark::DoNotOptimize(renderer.render());
    }
    page->removeFromSuperview();
}
BENCHMARK(FrameOfACabinetCountdownTick)->Unit(benchmark::kMicrosecond);

void BindAndDrawTheSponsorPageWithFourCards(benchmark::State& state) {
    bench::SandboxApp app;
    usePictures();
    // Loaded once, so the iterations share one reply and none of them waits for the menu request.
    const auto data = menuData("14");
    Renderer renderer(2);
    for (auto _ : state) {
        const auto page =
            Application::shared().keyWindow()->add<kx::KXSponsorVIPPropsCell>(os::Rect{0, 0, 667, 375});
        page->setUserInfo(bench::sandboxRole());
        page->binDataWithEvent("14", data);
        os::runloop::settle();
        benchmark::DoNotOptimize(renderer.render());
        // Removal is part of the timed work here; without it, the pages of earlier iterations
        // would stay in the window under the new one.
        page->removeFromSuperview();
    }
}
BENCHMARK(BindAndDrawTheSponsorPageWithFourCards)->Unit(benchmark::kMillisecond);

}  // namespace
