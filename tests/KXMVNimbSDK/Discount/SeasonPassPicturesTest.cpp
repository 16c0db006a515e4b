/*
 * Takes the pictures of the season pass in its bought and fully claimed states and compares them
 * with references on several screen sizes. A screen's function first changes the first edition in
 * the server's fixture, then opens the discount center on the pass. The change must come before
 * the opening because the page draws what the server sends at load. The test sets the screen's
 * size before either step, since the window class depends on the orientation.
 */
#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "tests/KXMVNimbSDK/Discount/DiscountCenterTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

using os::Json;

// Declared ahead so that the alias can name it; the class below needs the alias for its parameter
// type.
class SeasonPassPictures;
using Screen = PictureScreen<SeasonPassPictures>;

/// The season pass bought, and with every reward claimed, in the discount center with its editions
/// (the landscape drop-down, the portrait menu). The locked pass is the discount center's own picture.
class SeasonPassPictures : public DiscountCenterTest,
                           public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens() {
        static const std::vector<Screen> all = {
            {"season-pass-bought",
             [](SeasonPassPictures& test) {
                 // The flag is text, "1", not a number, like the other flags set in this table.
                 test.patchFirstEdition([](Json& edition) { edition["is_buy"] = "1"; });
                 test.show();
             }},
            {"season-pass-all-claimed",
             [](SeasonPassPictures& test) {
                 test.patchFirstEdition([](Json& edition) {
                     edition["is_buy"] = "1";
                     edition["is_all_send"] = "1";
                     // The flag of the whole pass does not set those of its levels, so both tracks
                     // of each level are marked open and sent one by one. Otherwise the picture
                     // would mix a finished pass with open rewards.
                     for (auto& level : edition["menu_info"]["list"])
                         for (const char* flag : {"commonItemsIsOpen", "commonItemsIsSend", "luxuriousItemsIsOpen",
                                                  "luxuriousItemsIsSend"})
                             level[flag] = "1";
                 });
                 test.show();
             }},
        };
        return all;
    }

    // Applies a change to a copy of the fixture and writes the complete editions array back.
    // Passing only the changed edition would lose the others, and with them the rows of the
    // edition menu.
    void patchFirstEdition(const std::function<void(Json&)>& change) {
        auto fixture = server.fixture("props_war_order");
        change(fixture["editions"][0]);
        server.patchFixture("props_war_order", {{"editions", fixture["editions"]}});
    }

    void show() {
        // Answers the list with nothing, and does so before the role is reported, so the report
        // cannot bring in other entries.
        server.inject("/boot/redlist", sandbox::Fault::answer(sandbox::Response::success({{"list", Json::array()}})));
        reportRole();
        std::shared_ptr<KXDiscountWindow> window;
        // Chosen by orientation, so the size must have been set by now.
        if (os::ui::Application::shared().isLandscape())
            window = os::ui::make<KXMVPropsDiscountView>();
        else
            window = os::ui::make<KXPorPropsDiscountView>();
        window->setUserInfo(*core.roleModel());
        // The pass is menu 23, the second of three entries, which is why the window opens at index
        // 1. Changing the order here means changing that index too.
        window->setMenuGiftsInfo(entries({"18", "23", "19"}));
        window->showWithIndex(1);
        settle();
    }
};

TEST_P(SeasonPassPictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    // Set first, because show reads the orientation that results from it.
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

// Runs both screens on each of the shared sizes, and the name generator tells the combinations
// apart.
INSTANTIATE_TEST_SUITE_P(Screens, SeasonPassPictures,
                         testing::Combine(testing::ValuesIn(SeasonPassPictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test
