/*
 * Times the turntable in two ways: one step of the marker on a standing wheel, and a whole page
 * from its controller to its frame. Both take pictures from the resource folder and draw through a
 * scale 2 renderer after a turn of the run loop. The marker benchmark draws a first frame before
 * its loop, while the page benchmark times its first page too.
 */
#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsMallRightBaseController.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXPieceTurnView.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/ui/Application.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"

// Goals, at scale 2: a turntable page built, laid out and drawn in at most 6 ms; a marker frame, which
// redraws the two segments of one step, in at most 0.5 ms.
namespace {

using namespace os::ui;

// Builds one wheel outside the loop, so that an iteration holds just the step, a run loop turn and
// the redraw.
void MarkerFrameOfAWheel(benchmark::State& state) {
    os::foundation::Bundle::main().setPath(KX_RESOURCE_DIR);
    Screen::main().setSize({667, 375});
    const auto wheel = Application::shared().keyWindow()->add<ImageView>(os::Rect{34, 80, 265, 285});
    wheel->setImageNamed("KXJOYSDK.bundle/mall/turnable_welfare");
    const auto segments =
        kx::KXPieceTurnView::placeOnWheel(*wheel, {93, 16, "KXJOYSDK.bundle/mall/arrow_welfare"}, 1);
    // Every segment gets an item and a name before the first frame. The loop below counts modulo 8
    // and so relies on there being eight segments.
    for (size_t i = 0; i < segments.size(); ++i) {
        kx::Items row;
        row.name = "强化石" + std::to_string(i);
        row.amount = 10;
        segments[i]->setItem(row);
        segments[i]->name()->setText(row.name + " * 10");
    }
    Renderer renderer(2);
    os::runloop::tick();
    renderer.render();
    size_t at = 0;
    for (auto _ : state) {
        // The marker goes from `at` to its neighbour and wraps round: from 6 to 7, then from 7 to
        // 0.
        kx::KXPieceTurnView::markerStep(*segments[at], *segments[(at + 1) % 8]);
        at = (at + 1) % 8;
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
    }
    wheel->removeFromSuperview();
}
BENCHMARK(MarkerFrameOfAWheel)->Unit(benchmark::kMicrosecond);

/// The three pages, each built in its host, bound from a menu answer, laid out and drawn.
void BuildLayOutAndDrawATurntablePage(benchmark::State& state) {
    os::foundation::Bundle::main().setPath(KX_RESOURCE_DIR);
    Screen::main().setSize({667, 375});
    // The benchmark's argument is the menu id itself; as text it picks the shape of the answer
    // below and the page that is bound.
    const std::string menu = std::to_string(state.range(0));
    kx::KXMVPropsGiftsViewModel client;
    auto items = os::Json::array();
    for (int i = 0; i < 8; ++i)
        items.push_back({{"name", "强化石" + std::to_string(i)}, {"amount", 10 * (i + 1)}, {"desc", "说明"}});
    // Menu "15" nests its title, items and rules under "list". The other two menus have title and
    // items at the top level, with a rule text and key counts beside them.
    const os::Json info =
        menu == "15"
            ? os::Json{{"list",
                        {{"title", "大奖"},
                         {"bugs_nums", 3},
                         {"items", items},
                         {"rules",
                          {{{"id", "1"}, {"online_times", "30"}, {"get_nums", 2}, {"is_open", 1}}}}}}}
            : os::Json{{"title", "大奖"},
                       {"rule_content", "每次抽奖消耗1把钥匙"},
                       {"items", items},
                       {"extra_items_nums", 10},
                       {"super_welfare_nums_use", 3}};
    // The answer is stored once, before the loop, so taking it in is not part of the time.
    client.setEventDataModelWithID(menu, {{"menu_id", menu}, {"rule_1", "提示"}, {"menu_info", info}});
    Renderer renderer(2);
    for (auto _ : state) {
        const auto host = make<kx::KXPropsMallRightBaseController>();
        const auto& table = host->view();
        table->setFrame(Screen::main().bounds());
        Application::shared().keyWindow()->addSubview(table);
        host->bindViewWithEvent(menu, client.mDict());
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
        // The page is taken down with the clock running, so the figure includes that. It also
        // keeps pages from piling up in the key window.
        table->removeFromSuperview();
        os::runloop::tick();
    }
}
BENCHMARK(BuildLayOutAndDrawATurntablePage)->Unit(benchmark::kMillisecond)->Arg(12)->Arg(13)->Arg(15);

}  // namespace
