/*
 * Times repeated binds of the lucky card page, in the landscape and the portrait discount center.
 * luckyCard() makes the reply, and bindAndDraw() opens the chosen center on it and gives the
 * shared helper a list with the single page "19", so what is timed is the same page bound over and
 * over.
 */
#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPropsDiscountView.h"
#include "bench/CenterFixture.h"
#include "os/ui/Screen.h"

namespace {

using os::Json;

/// The lucky cards with a run, both counts, four prizes, the current prizes and three token rules.
Json luckyCard() {
    auto prizes = Json::array();
    // Three prizes with amounts "1" to "3". The same array fills both item lists below, and its
    // first two entries also serve as the two current prizes.
    for (int i = 0; i < 3; ++i)
        prizes.push_back(
            {{"amount", std::to_string(i + 1)}, {"name", "道具"}, {"icon", ""}, {"mid", 3000 + i}});
    auto rules = Json::array();
    // The rules ask for 30, 60 and 90, and is_get takes 0, 1 and 2, so each rule shows a different
    // state.
    for (int i = 0; i < 3; ++i)
        rules.push_back({{"online_times", 30 * (i + 1)}, {"get_nums", 2}, {"is_get", i}});
    return {{"title", "幸运翻牌"},
            {"menu_info",
             {{"list", Json::array({{{"id", "191"}, {"title", "白金令牌"}, {"money", "1"}}})},
              {"coin", {{"bj_coin", 12}, {"zz_coin", 3}}},
              {"config",
               {{"rules", "规则"},
                {"bj_progress_bar", 2},
                {"zz_progress_bar", 0},
                {"bj_items", prizes},
                {"zz_items", prizes},
                {"bj_items_curr", prizes[0]},
                {"zz_items_curr", prizes[1]},
                {"online_time_rules", rules}}}}}};
}

/// Binds the lucky page of a discount center of that layout again and again, and draws each bind.
template <class Center>
void bindAndDraw(benchmark::State& state, os::Size screen) {
    // Menu "19" comes first because the window is shown with index 0 below.
    const kx::bench::CenterFixture centre({{"19", "幸运翻牌"}, {"18", "大额福利"}}, luckyCard());
    os::ui::Screen::main().setSize(screen);
    const auto window = os::ui::make<Center>();
    window->setMenuGiftsInfo(centre.menus);
    window->showWithIndex(0);
    // This first bind happens before the helper starts, so the timed ones are repeats on a window
    // already open.
    window->pageHost().bindViewWithEvent("19", centre.models);
    kx::bench::switchAndDraw(state, *window, std::vector<std::string>{"19"}, centre.models);
}

void BindTheLandscapeLuckyCardsAndDraw(benchmark::State& state) {
    bindAndDraw<kx::KXMVPropsDiscountView>(state, {667, 375});
}
BENCHMARK(BindTheLandscapeLuckyCardsAndDraw)->Unit(benchmark::kMillisecond);

void BindThePortraitLuckyCardsAndDraw(benchmark::State& state) {
    bindAndDraw<kx::KXPorPropsDiscountView>(state, {375, 667});
}
BENCHMARK(BindThePortraitLuckyCardsAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
