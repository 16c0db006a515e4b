/*
 * Times the discount center in two ways: opened from nothing, and kept open while its pages
 * change. Both benchmarks take their window from a DiscountFixture, whose menus and ten-pack
 * models stay the same for the whole run. The shared helpers in kx::bench run the timing loop, so
 * the functions here only say what to open and which pages to visit.
 */
#include <benchmark/benchmark.h>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXMVPropsDiscountView.h"
#include "bench/CenterFixture.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Renderer.h"

namespace {

using namespace os::ui;

/// Ten packs of six items, for the large bill and whichever page reads them.
os::Json tenPacks() {
    auto packs = os::Json::array();
    for (int pack = 0; pack < 10; ++pack) {
        auto items = os::Json::array();
        // All packs get the same six items, with amounts "1" to "6" as strings and mid 3000 to
        // 3005.
        for (int item = 0; item < 6; ++item)
            items.push_back({{"amount", std::to_string(item + 1)}, {"name", "道具"}, {"icon", ""}, {"mid", 3000 + item}});
        // Pack 3, for example, gets id "183" and is_buy 1; is_buy alternates, so five of the ten
        // packs carry 1.
        packs.push_back({{"id", std::to_string(180 + pack)},
                         {"title", "礼包"},
                         {"pay_money", "328"},
                         {"is_buy", pack % 2},
                         {"items", items}});
    }
    return {{"title", "大额福利"}, {"rule_2", "规则"}, {"menu_info", {{"list", packs}}}};
}

/// The discount center's menus, the large bill first.
struct DiscountFixture : kx::bench::CenterFixture {
    DiscountFixture()
        : CenterFixture({{"18", "大额福利"}, {"19", "幸运翻牌"}, {"20", "无限刷充"}, {"2", "限时礼包"}, {"7", "限购礼包"}},
                        tenPacks()) {}

    std::shared_ptr<kx::KXMVPropsDiscountView> open() const {
        auto window = make<kx::KXMVPropsDiscountView>();
        window->setMenuGiftsInfo(menus);
        window->showWithIndex(0);
        // Menu "18" is entry 0 of the fixture's list, so the page bound here belongs to the entry
        // just shown.
        window->pageHost().bindViewWithEvent("18", models);
        return window;
    }
};

void OpenTheDiscountCenterOnTenPacksBuildLayOutAndDraw(benchmark::State& state) {
    const DiscountFixture centre;
    kx::bench::openBuildAndDraw(state, [&] { return centre.open(); });
}
BENCHMARK(OpenTheDiscountCenterOnTenPacksBuildLayOutAndDraw)->Unit(benchmark::kMillisecond);

void SwitchTheDiscountCentersLoadedPagesAndDraw(benchmark::State& state) {
    const DiscountFixture centre;
    const auto window = centre.open();
    std::vector<std::string> pages;
    // The ids are read from the fixture's menus, so a menu added there joins this run too.
    for (const auto& item : centre.menus) pages.push_back(item.menu_id);
    kx::bench::switchAndDraw(state, *window, pages, centre.models);
}
BENCHMARK(SwitchTheDiscountCentersLoadedPagesAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
