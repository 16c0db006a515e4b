#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXHolidayChildCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXHolidayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOnlineWelfareCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXMVPorPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorHolidayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorOnlineWelfareCell.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"
#include "tests/support/Screens.h"

namespace kx::test {

namespace driver = os::ui::driver;

struct LandscapeGrids {
    using Center = KXMVPropsGiftsView;
    using Online = KXOnlineWelfareCell;
    using Holiday = KXHolidayWelfareCell;
    static constexpr os::Size screen = kLandscapeScreen;
    static constexpr const char* name = "landscape";
};

struct PortraitGrids {
    using Center = KXMVPorPropsGiftsView;
    using Online = KXPorOnlineWelfareCell;
    using Holiday = KXPorHolidayWelfareCell;
    static constexpr os::Size screen = kPortraitScreen;
    static constexpr const char* name = "portrait";
};

/// The gift center of one layout opened on menu 8 or 10 against the sandbox, as the props entry opens
/// it: the pages' claims, reloads and tips run their whole road.
template <class Twin>
class WelfareGridsTest : public PropsClientTest {
protected:
    WelfareGridsTest() { os::ui::Screen::main().setSize(Twin::screen); }
    ~WelfareGridsTest() override {
        if (center && !center->isClosed()) center->dissmiss();
    }

    /// The sandbox's menu as a merge patch changes it.
    void patchMenu(const std::string& menu, const os::Json& changes) {
        server.patchFixture("props_menus", {{menu, changes}});
    }
    /// One of the sandbox's variants of a menu ("8-without-rows" …).
    void useVariant(const std::string& menu, const std::string& variant) {
        patchMenu(menu, server.fixture("props_menu_variants").at(variant));
    }

    void open(const std::string& menu) {
        center = os::ui::make<typename Twin::Center>();
        center->setUserInfo(role());
        center->setMenuGiftsInfo(
            {{.menu_id = "8", .menu_name = "在线福利"}, {.menu_id = "10", .menu_name = "节日福利"}});
        center->showWithIndex(menu == "8" ? 0 : 1);
        settle();
    }
    /// Reloads the page as after a payment.
    void reload() {
        center->refreshData();
        settle();
    }

    std::shared_ptr<typename Twin::Online> online() {
        return std::dynamic_pointer_cast<typename Twin::Online>(center->pageHost().page());
    }
    std::shared_ptr<typename Twin::Holiday> holiday() {
        return std::dynamic_pointer_cast<typename Twin::Holiday>(center->pageHost().page());
    }

    /// The shown rows of the online grid, top down.
    template <class Row = KXOWRow>
    std::vector<std::shared_ptr<Row>> rows() {
        auto found = driver::findAll<Row>(online()->tableView());
        std::ranges::sort(found, {}, [](const auto& row) { return row->frame().y; });
        return found;
    }
    std::shared_ptr<KXOWRow> row(const std::string& tid) {
        for (const auto& each : rows())
            if (each->listmodel().tid == tid) return each;
        return nullptr;
    }
    /// The cards of the holiday grid in reading order.
    std::vector<std::shared_ptr<KXHolidayChildCell>> cards() {
        auto found = driver::findAll<KXHolidayChildCell>(holiday()->collectionView());
        std::ranges::sort(found, {},
                          [](const auto& card) { return std::pair(card->frame().y, card->frame().x); });
        return found;
    }
    std::shared_ptr<KXHolidayChildCell> card(const std::string& id) {
        for (const auto& each : cards())
            if (each->model().ID == id) return each;
        return nullptr;
    }

    /// The tips shown anywhere.
    static std::vector<std::shared_ptr<KXFloatTipView>> tips() { return driver::findAll<KXFloatTipView>(); }

    std::shared_ptr<typename Twin::Center> center;
};

using GridTwins = testing::Types<LandscapeGrids, PortraitGrids>;

struct GridTwinName {
    template <class T>
    static std::string GetName(int) {
        return T::name;
    }
};

}  // namespace kx::test
