/*
 * Runs one set of tests over the mall's menu list in both of its layouts, the bool parameter
 * choosing landscape or portrait. The fixture puts a menu into the key window, gives it the role
 * and records what its selection block reports. A bind or a tap then leads down two separate
 * paths: the selection, which reaches the block, and a request to /boot/redlist, whose answer sets
 * the dots on the tabs. Tests let both run with settle() before they compare rows, requests and
 * dots. A second fixture inherits the setup and checks positions and pictures, skipping the layout
 * a test is not about.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMenuCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMenuController.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallMenuCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallMenuView.h"
#include "os/dispatch/RunLoop.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"
#include "tests/support/Screens.h"

namespace kx::test {
namespace {

namespace driver = os::ui::driver;
using os::Json;
using os::ui::IndexPath;
using os::ui::make;
using sandbox::Fault;
using sandbox::Response;
using testing::ElementsAre;
using testing::IsEmpty;

// The ids are not in ascending order, so a position cannot pass for an id: row 1 is menu 15 and
// row 2 is menu 13.
std::vector<KXMVMenuItem> entries() {
    std::vector<KXMVMenuItem> list;
    for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{{"11", "资源商城"},
                                                                                   {"15", "在线转盘"},
                                                                                   {"13", "超级转盘"},
                                                                                   {"12", "福利转盘"},
                                                                                   {"14", "赞助道具"}})
        list.push_back({.ID = id, .title = name, .menu_id = id, .menu_name = name});
    return list;
}

/// One menu of each layout, where the window puts it, and what its selection block was called with.
class MallMenus : public PropsClientTest, public testing::WithParamInterface<bool> {
public:
    MallMenus() {
        const bool landscape = GetParam();
        // The screen takes its size first, so that the menu is made and its frame scaled with the
        // screen of this layout in place.
        os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
        if (landscape) {
            menu = make<KXMVPropsMenuController>();
            menu->view()->setFrame(os::Rect{28, 66, 75, 260}.scaled(kit::scaleOf(kit::Canvas::landscape)));
        } else {
            menu = KXPorMallMenuView::withStrip();
            menu->view()->setFrame(os::Rect{36, 77, 309, 41}.scaled(kit::scaleOf(kit::Canvas::portrait)));
        }
        os::ui::Application::shared().keyWindow()->addSubview(menu->view());
        menu->setUserInfo(role());
        // Id and index go into one string, so a single comparison covers both: row 2 of entries()
        // is recorded as "13@2".
        menu->setCellMenuSelectedBlock([this](const KXMVMenuItem& item, int64_t index) {
            chosen.push_back(item.menu_id + "@" + std::to_string(index));
        });
    }

    void answerDots(const Json& list) {
        server.inject("/boot/redlist", Fault::answer(Response::success({{"list", list}})));
    }

    /// The dots of the visible tabs, by caption.
    std::map<std::string, bool> dots() {
        // Each cell is tried against both classes and matches that of its layout. A tab scrolled
        // out of sight has no entry in the map.
        std::map<std::string, bool> shown;
        for (const auto& cell : menu->list().visibleCells()) {
            if (const auto tab = std::dynamic_pointer_cast<KXMVPropsMenuCell>(cell))
                shown[tab->menuLabel()->attributedText().string()] = !tab->hintImage()->isHidden();
            if (const auto tab = std::dynamic_pointer_cast<KXPorMallMenuCell>(cell))
                shown[tab->itemCell().menu_name] = !tab->hintImage()->isHidden();
        }
        return shown;
    }
    // Goes from the id to the caption through entries(), because dots() is keyed by caption. An
    // unknown id throws std::out_of_range, and so does a known one whose tab is not visible.
    bool dotOn(const std::string& menuID) {
        const auto all = dots();
        for (const auto& item : entries()) {
            if (item.menu_id == menuID) return all.at(item.menu_name);
        }
        throw std::out_of_range(menuID);
    }
    // No selection is nullopt and not row 0, which is a valid selection.
    std::optional<size_t> selectedRow() {
        const auto& path = menu->list().selectedPath();
        return path ? std::optional(path->row) : std::nullopt;
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's next
    // lines still run.
    void tapTab(size_t row) {
        const auto cell = menu->list().cellAt({row});
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(driver::tap(cell));
    }

    std::shared_ptr<KXMallMenu> menu;
    std::vector<std::string> chosen;
};

TEST_P(MallMenus, ABindSelectsItsEntryOnTheNextTurnAndAsksForTheDotsAtOnce) {
    menu->bindMeniWithArray(entries(), 2);
    // The bind returns before the block has run, so nothing is recorded until the main queue gets
    // its turn.
    EXPECT_THAT(chosen, IsEmpty());
    os::runloop::drain();
    EXPECT_THAT(chosen, ElementsAre("13@2"));
    EXPECT_EQ(selectedRow(), 2u);
    settle();
    EXPECT_EQ(server.requests("/boot/redlist").size(), 1u);
    EXPECT_EQ(lastRequest("/boot/redlist").field("role_id"), role().superrole_id);
}

TEST_P(MallMenus, EveryTapReportsItsEntryTheSelectedOneTooAndAsksForTheDots) {
    menu->bindMeniWithArray(entries(), 0);
    settle();
    tapTab(1);
    tapTab(1);
    settle();
    EXPECT_THAT(chosen, ElementsAre("11@0", "15@1", "15@1"));
    EXPECT_EQ(selectedRow(), 1u);
    // One request comes from the bind and one from each tap, the repeated tap on row 1 included.
    EXPECT_EQ(server.requests("/boot/redlist").size(), 3u);
}

TEST_P(MallMenus, TheDotsFollowEachAnswerAndAnAnswerWithoutAMenuLeavesItsDot) {
    // A new tab has no dot.
    answerDots(Json::array());
    // The empty answer is in place before the bind, because the bind itself already asks for the
    // dots.
    menu->bindMeniWithArray(entries(), 0);
    settle();
    EXPECT_FALSE(dotOn("13"));
    // The rows build on each other. The first lights the dot of 13; the second names just 11, so
    // 13 stays lit; the third clears it, with the id as a number and the status as text. The
    // fourth names 13 twice, with 2 and then 0, and ends with the dot off.
    const struct {
        Json answer;
        bool dot13;
    } answers[] = {
        {Json::array({{{"menu_id", "13"}, {"red_status", 1}}}), true},
        {Json::array({{{"menu_id", "11"}, {"red_status", 1}}}), true},
        {Json::array({{{"menu_id", 13}, {"red_status", "0"}}}), false},
        {Json::array({{{"menu_id", "13"}, {"red_status", 2}}, {{"menu_id", "13"}, {"red_status", 0}}}),
         false},
    };
    for (const auto& [answer, dot13] : answers) {
        SCOPED_TRACE(answer.dump());
        answerDots(answer);
        menu->refreshRedList();
        settle();
        EXPECT_EQ(dotOn("13"), dot13);
    }
    // Refusals and broken answers leave the dots and the selection.
    answerDots(Json::array({{{"menu_id", "13"}, {"red_status", 1}}}));
    // The dot is lit before the faults begin, since an unlit one could not show that a failed
    // answer had cleared it.
    menu->refreshRedList();
    settle();
    for (auto fault : {Fault::refusal("服务器繁忙"), Fault::notJson(), Fault::drop()}) {
        server.inject("/boot/redlist", fault);
        menu->refreshRedList();
        settle();
        EXPECT_TRUE(dotOn("13"));
        EXPECT_EQ(selectedRow(), 0u);
    }
}

TEST_P(MallMenus, ALateDotAnswerNeverMovesTheSelection) {
    menu->bindMeniWithArray(entries(), 0);
    settle();
    server.inject("/boot/redlist", Fault::stall());
    menu->refreshRedList();
    tapTab(2);
    // The stall is replaced before release() lets the held answer go. Row 2 was tapped while that
    // answer was waiting and has to outlast it.
    server.inject("/boot/redlist", Fault{});
    server.release();
    settle();
    EXPECT_EQ(selectedRow(), 2u);
}

TEST_P(MallMenus, AnEmptyListOrAPositionOutsideItSelectsNothing) {
    menu->bindMeniWithArray({}, 0);
    // Position 7 lies past the five entries, rows 0 to 4. The check comes after settle(), when a
    // delayed selection would have run.
    menu->bindMeniWithArray(entries(), 7);
    settle();
    EXPECT_THAT(chosen, IsEmpty());
    EXPECT_EQ(selectedRow(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, MallMenus, testing::Bool(),
                         [](const auto& info) { return info.param ? "landscape" : "portrait"; });

// Being a suite of its own, it does not repeat the tests of MallMenus, and it needs its own
// instantiation below.
class MallMenuLooks : public MallMenus {};

TEST_P(MallMenuLooks, LandscapeTabsStepRightRowByRowWhileTheirCaptionsStay) {
    if (!GetParam()) GTEST_SKIP() << "landscape only";
    menu->bindMeniWithArray(entries(), 0);
    settle();
    const double s = kit::scaleOf(kit::Canvas::landscape);
    // Offsets before scaling: in row 3 the picture and the dot both start at 3 * s, while the
    // caption stays at 0.
    const double indents[] = {0, 0, 1, 3, 5};
    for (size_t row = 0; row < 5; ++row) {
        const auto tab = menu->list().cellAt<KXMVPropsMenuCell>({row});
        ASSERT_NE(tab, nullptr);
        EXPECT_NEAR(tab->bgImage()->x(), indents[row] * s, 0.01) << row;
        EXPECT_NEAR(tab->hintImage()->x(), indents[row] * s, 0.01) << row;
        EXPECT_EQ(tab->menuLabel()->x(), 0) << row;
        EXPECT_TRUE(
            driver::showsImage(*tab->bgImage(), row == 0 ? "page_menu_selected" : "page_menu_unselected"));
    }
}

TEST_P(MallMenuLooks, APortraitTabComesToTheMiddleOfTheStripAndItsCaptionRises) {
    if (GetParam()) GTEST_SKIP() << "portrait only";
    menu->bindMeniWithArray(entries(), 0);
    settle();
    tapTab(2);
    clock.advance(1s);
    settle();
    auto& strip = menu->list();
    const auto tab = strip.cellAt<KXPorMallMenuCell>({2});
    ASSERT_NE(tab, nullptr);
    // The tab's x counts from the start of the scrolled content, so the content offset is taken
    // off to get its place in the visible strip.
    const double middle = tab->x() + tab->width() / 2 - strip.contentOffset().x;
    EXPECT_NEAR(middle, strip.width() / 2, 0.5);
    const auto other = strip.cellAt<KXPorMallMenuCell>({1});
    const double s = kit::scaleOf(kit::Canvas::portrait);
    // The scale enters twice: at a scale of 2 the selected caption sits 8 higher than its
    // neighbour's, not 4.
    EXPECT_NEAR(other->menuLabel()->y() - tab->menuLabel()->y(), 2 * s * s, 0.01);
    EXPECT_TRUE(driver::showsImage(*tab->bgImage(), "pagemall_menu_selected"));
    EXPECT_TRUE(driver::showsImage(*other->bgImage(), "pagemall_menu_unselected"));
}

INSTANTIATE_TEST_SUITE_P(, MallMenuLooks, testing::Bool(),
                         [](const auto& info) { return info.param ? "landscape" : "portrait"; });

}  // namespace
}  // namespace kx::test
