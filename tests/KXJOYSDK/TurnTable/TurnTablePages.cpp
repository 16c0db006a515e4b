/*
 * Drives one turntable page in a page host against the sandbox server and reads back what the user
 * would see. The layout has to be chosen before open(), which builds the host from it and takes
 * the view's size from the screen. Opening, a direct reload and an event 1 from the page all pass
 * through the same load and bind. Whether a draw went out is judged by counting the server's
 * requests, and the marker's run is followed by stepping the test clock.
 */
#include "tests/KXJOYSDK/TurnTable/TurnTablePages.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsMallRightBaseController.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallContentController.h"

namespace kx::test {

using os::Json;

TurnTablePages::TurnTablePages() {
    putEightPrizes(server);
    // Enough for a single draw and five.
    server.patchFixture("props_menus", {{"13", {{"menu_info", {{"super_welfare_nums", 6}}}}}});
}

// Sets only the flag and the screen size; a host that open() has already built stays as it is.
void TurnTablePages::useLayout(bool landscape) {
    landscape_ = landscape;
    os::ui::Screen::main().setSize(landscape ? kLandscapeScreen : kPortraitScreen);
}

void TurnTablePages::open(const std::string& menu) {
    menu_ = menu;
    // Both branches are cast to the base pointer because the conditional operator finds no common
    // type for pointers to the two controllers.
    host = landscape_ ? std::shared_ptr<KXPropsPageHost>(make<KXPropsMallRightBaseController>())
                      : std::shared_ptr<KXPropsPageHost>(make<KXPorMallContentController>());
    host->setUserInfo(player());
    host->setEventHandlerBlock([this](KXSubviewEventType type, const Json& object) {
        // A string payload is stored without JSON quotes, so event 1 with the string 12 reads "1
        // 12".
        events.push_back(std::to_string(static_cast<int>(type)) + " " +
                         (object.is_string() ? object.get<std::string>() : object.dump()));
        // Sampled before the reload and overwritten by each event, so it tells whether the pop-up
        // was already up at the latest one.
        resultWasUpAtEvent = result() != nullptr;
        if (type == KXSubviewEventType::reload) reload();
    });
    const auto& table = host->view();
    table->setFrame(os::ui::Screen::main().bounds());
    window->addSubview(table);
    reload();
}

void TurnTablePages::reload() {
    const auto role = player();
    client->loadMenuDataWithDic(
        {{"game_id", role.game_id},
         {"server_id", role.service_id},
         {"role_id", role.superrole_id},
         {"menu_id", menu_},
         {"super_user_id", role.super_user_id}},
        [this](const KXMVPropsGiftsViewModel::MDict& data) { host->bindViewWithEvent(menu_, data); }, {});
    // Callers use the page as soon as this returns, so the answer has to be bound by then.
    settle();
}

KXTurnTableWheelPage& TurnTablePages::wheel() const {
    // The page is looked up on each call. A null page also fails the cast and ends in the
    // exception.
    auto* found = dynamic_cast<KXTurnTableWheelPage*>(page().get());
    if (!found) throw std::logic_error("no turntable page on show");
    return *found;
}

std::vector<TurnTablePages::Draw> TurnTablePages::draws(const std::string& menu) {
    // The steps are whole rounds of eight segments: 16 is two, 24 three and 32 four, so a run that
    // starts at segment zero ends there.
    if (menu == "15") return {{0, "1", 32}};
    return {{0, "1", 16}, {1, "5", 24}};
}

std::string TurnTablePages::drawPath(const std::string& menu) {
    return menu == "12" ? "/getprop/welfare" : menu == "13" ? "/getprop/superwelfare" : "/getprop/bug";
}

// Works on the menu last opened. A tap the page ignores gives false, while a button index out of
// range throws.
bool TurnTablePages::tapDraw(size_t button) {
    const auto before = server.requests(drawPath(menu_)).size();
    driver::tap(wheel().drawButtons().at(button));
    settle();
    return server.requests(drawPath(menu_)).size() > before;
}

// Changes the server's data only; a page already on show keeps its old count until it reloads.
void TurnTablePages::spendAllChances(const std::string& menu) {
    if (menu == "12") server.patchFixture("props_menus", {{"12", {{"menu_info", {{"welfare_nums", 0}}}}}});
    if (menu == "13")
        server.patchFixture("props_menus", {{"13", {{"menu_info", {{"super_welfare_nums", 0}}}}}});
    if (menu == "15")
        server.patchFixture("props_menus", {{"15", {{"menu_info", {{"list", {{"bugs_nums", 0}}}}}}}});
}

TurnTablePages::Run TurnTablePages::runMarker() {
    Run run;
    const auto interval =
        menu_ == "15" ? KXTurnTableMarker::kOnlineInterval : KXTurnTableMarker::kWelfareInterval;
    auto at = markedSegments();
    // The pop-up ends the loop. The limit of 100 is well above the longest expected run of 32 and
    // stops a run that never shows a result.
    for (int i = 0; i < 100 && !result(); ++i) {
        advance(interval);
        const auto now = markedSegments();
        // A step that leaves the marker in place, such as a wait before the pop-up, is not
        // counted.
        if (now != at) ++run.steps;
        at = now;
    }
    return run;
}

std::vector<size_t> TurnTablePages::markedSegments() const {
    std::vector<size_t> found;
    const auto& segments = wheel().welfarecellArray();
    for (size_t i = 0; i < segments.size(); ++i)
        if (segments[i]->isMarked()) found.push_back(i);
    return found;
}

std::shared_ptr<KXTurnTableGiftView> TurnTablePages::result() const {
    return driver::find<KXTurnTableGiftView>();
}

// Empty both without a pop-up and with an empty grid, so a test that needs the pop-up checks
// result() as well.
std::vector<std::string> TurnTablePages::resultNames() const {
    std::vector<std::string> names;
    if (const auto shown = result())
        for (const auto& row : *shown->dataArrM())
            names.push_back(row.name + "x" + std::to_string(row.amount));
    return names;
}

std::vector<std::string> TurnTablePages::expectedNames(const std::string& menu, const Json& won) {
    std::vector<std::string> names;
    for (const auto& row : won) {
        const auto name = row["name"].get<std::string>();
        const auto amount = os::integerOf(row["amount"]);
        if (menu != "15") {
            names.push_back(name + "x" + std::to_string(amount));
            continue;
        }
        // On menu 15 an amount of 3 gives three names ending in x1, and zero or less gives none;
        // the other menus keep one name ending in x3.
        for (int64_t i = 0; i < amount; ++i) names.push_back(name + "x1");
    }
    return names;
}

void TurnTablePages::closeResult() {
    if (const auto shown = result()) shown->dissmiss();
    settle();
}

}  // namespace kx::test
