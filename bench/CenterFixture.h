#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "os/foundation/Bundle.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Log.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"

namespace kx::bench {

/// A props center's menus and a page model of each, on a 667 x 375 screen with the bundle's pictures.
/// No server answers: the pages are bound from here.
struct CenterFixture {
    CenterFixture(std::vector<std::pair<const char*, const char*>> entries, const os::Json& extra = {}) {
        os::setLogSink([](std::string_view) {});
        os::foundation::Bundle::main().setPath(KX_RESOURCE_DIR);
        os::ui::Screen::main().setSize({667, 375});
        for (const auto& [id, name] : entries) {
            menus.push_back({.menu_id = id, .menu_name = name});
            auto model = os::Json{{"menu_id", id}, {"rule_1", "每日可领"}, {"day_gift_get", 0}};
            model.merge_patch(extra);
            client.setEventDataModelWithID(id, model);
        }
        models = client.mDict();
    }

    std::vector<KXMVMenuItem> menus;
    KXMVPropsGiftsViewModel client;
    KXMVPropsGiftsViewModel::MDict models;
};

/// Times `open()` (a window on its page), its layout and its first frame at scale 2; closing is not timed.
template <class Open>
void openBuildAndDraw(benchmark::State& state, Open open) {
    os::ui::Renderer renderer(2);
    for (auto _ : state) {
        const auto window = open();
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
        state.PauseTiming();
        window->dissmiss();
        os::runloop::tick();
        state.ResumeTiming();
    }
}

/// Times a switch of `window`'s page host to each of `pages` in turn, bound from `models`, and its frame.
template <class Window, class Pages>
void switchAndDraw(benchmark::State& state, Window& window, const Pages& pages,
                   const KXMVPropsGiftsViewModel::MDict& models) {
    os::ui::Renderer renderer(2);
    os::runloop::tick();
    renderer.render();
    std::size_t next = 0;
    for (auto _ : state) {
        window.pageHost().bindViewWithEvent(pages[next++ % std::size(pages)], models);
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
    }
    window.dissmiss();
    os::runloop::tick();
}

}  // namespace kx::bench
