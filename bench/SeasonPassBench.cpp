/*
 * Times the season pass inside the discount center, in landscape and in portrait. A fixture holds
 * two editions of the same 50 levels, which differ in title, and opens the window on the first.
 * The benchmarks then bind the pass over another menu, open the whole center, or swap the two
 * editions. Where a window is kept across the loop, its first frame is drawn before timing starts.
 */
#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorPropsDiscountView.h"
#include "bench/CenterFixture.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Renderer.h"

namespace {

using namespace os::ui;

/// A pass of 50 levels, one to three items a side, claimed, open and locked in turn.
kx::KXMVWarOrderModel fiftyLevels(const std::string& title) {
    kx::KXMVWarOrderModel pass;
    pass.title = title;
    pass.menu_Id = "23";
    pass.rule_1 = "战令奖励在活动结束后不再发放，请及时领取。";
    pass.rule_2 = "升级战令可领取普通奖励，激活进阶战令后还可领取高级奖励。";
    pass.price = "68";
    pass.good_id = "2301";
    pass.is_buy = "0";
    for (const char* edition : {"第一季", "第二季", "第三季"}) pass.editionNumberList.push_back({.title = edition});
    // The thresholds overlap, so the rows pass through several states: level 5 has its common side
    // claimed and its luxurious side open, level 15 has both open, level 25 only the common one,
    // and level 35 neither.
    for (int level = 0; level < 50; ++level) {
        // The rows are handed over as JSON text, hence the dump.
        const auto items = [](int count) {
            auto rows = os::Json::array();
            for (int i = 0; i < count; ++i) rows.push_back({{"amount", std::to_string(i + 5)}, {"name", "金币"}, {"icon", ""}});
            return rows.dump();
        };
        kx::WarOrderMenuModel row;
        // The last digit tells the sides apart: level 12 gets "121" and "122", and no two levels
        // share an id.
        row.good_id = std::to_string(level) + "1";
        row.good_id2 = std::to_string(level) + "2";
        // The two sides are one step out of phase, so their item counts always differ: level 4 has
        // two common items and three luxurious ones, level 5 three and one.
        row.commonItems = items(1 + level % 3);
        row.luxuriousItems = items(1 + (level + 1) % 3);
        row.commonItemsIsOpen = level < 30 ? "1" : "0";
        row.commonItemsIsSend = level < 10 ? "1" : "0";
        row.luxuriousItemsIsOpen = level < 20 ? "1" : "0";
        row.luxuriousItemsIsSend = "0";
        pass.menu_info.list.push_back(row);
    }
    return pass;
}

/// The discount center's menus with the season pass on show, its page models holding one edition.
struct PassFixture : kx::bench::CenterFixture {
    explicit PassFixture(bool landscape) : CenterFixture(std::vector<std::pair<const char*, const char*>>{{"18", "大额福利"}, {"23", "战令"}}), landscape(landscape) {
        // Set here because open() builds the window later and has to find the portrait size.
        // Landscape keeps the size that is already set.
        if (!landscape) Screen::main().setSize({375, 667});
        // Each edition is a full copy of the base fixture's models. insert_or_assign replaces a
        // "23" that is already there, where insert would keep it.
        editions[0] = models;
        editions[0].insert_or_assign("23", fiftyLevels("第一季战令"));
        editions[1] = models;
        editions[1].insert_or_assign("23", fiftyLevels("第二季战令"));
    }

    std::shared_ptr<kx::KXDiscountWindow> open() const {
        std::shared_ptr<kx::KXDiscountWindow> window;
        if (landscape)
            window = make<kx::KXMVPropsDiscountView>();
        else
            window = make<kx::KXPorPropsDiscountView>();
        window->setMenuGiftsInfo(menus);
        // The 1 goes with the order of the constructor's menu list, in which "23" comes second.
        window->showWithIndex(1);
        // The window is returned still open, so whoever calls open() has to dismiss it.
        window->pageHost().bindViewWithEvent("23", editions[0]);
        return window;
    }

    bool landscape;
    kx::KXMVPropsGiftsViewModel::MDict editions[2];
};

/// The pass's page shown over the large bill: bound to 50 levels, laid out and drawn; the way back to the
/// large bill is not timed.
void BindTheSeasonPassOnFiftyLevelsLayOutAndDraw(benchmark::State& state) {
    const PassFixture centre(state.range(0) != 0);
    const auto window = centre.open();
    Renderer renderer(2);
    os::runloop::tick();
    renderer.render();
    for (auto _ : state) {
        state.PauseTiming();
        // The way back is also drawn while the clock stands, or its pending work would fall into
        // the timed frame.
        window->pageHost().bindViewWithEvent("18", centre.editions[0]);
        os::runloop::tick();
        renderer.render();
        state.ResumeTiming();
        window->pageHost().bindViewWithEvent("23", centre.editions[0]);
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
    }
    window->dissmiss();
    // Runs the loop once more after the dismissal, before the next run with the other orientation
    // builds its own window.
    os::runloop::tick();
}
BENCHMARK(BindTheSeasonPassOnFiftyLevelsLayOutAndDraw)->ArgName("landscape")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void OpenTheDiscountCenterOnTheSeasonPassBuildLayOutAndDraw(benchmark::State& state) {
    const PassFixture centre(state.range(0) != 0);
    // The fixture is built once, outside the measured helper; each call of the lambda opens a new
    // window from it.
    kx::bench::openBuildAndDraw(state, [&] { return centre.open(); });
}
BENCHMARK(OpenTheDiscountCenterOnTheSeasonPassBuildLayOutAndDraw)->ArgName("landscape")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

/// What an edition pick costs once its list has answered: the page bound to the other edition, and its frame.
void BindAnAnsweredEditionAndDraw(benchmark::State& state) {
    const PassFixture centre(state.range(0) != 0);
    const auto window = centre.open();
    Renderer renderer(2);
    os::runloop::tick();
    renderer.render();
    // Starts at 1 because open() has bound edition 0, so the first iteration is already a change.
    std::size_t next = 1;
    for (auto _ : state) {
        const auto edition = static_cast<int64_t>(next % 2);
        // The index is worked out before next++ here, so both arguments name the same edition:
        // next = 1 gives edition 1, next = 2 gives edition 0, and so on.
        window->pageHost().bindViewWithEvent("23", centre.editions[next++ % 2], edition);
        os::runloop::tick();
        benchmark::DoNotOptimize(renderer.render());
    }
    window->dissmiss();
    os::runloop::tick();
}
BENCHMARK(BindAnAnsweredEditionAndDraw)->ArgName("landscape")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
