/*
 * Compares pictures of the three turntables with stored references: the plain page, the page with
 * the centre prize's tooltip, and the result pop-up. Each entry in the table pairs a picture name
 * with a function that brings the fixture to that state, and the test runs every entry at every
 * picture size.
 */
#include "tests/KXJOYSDK/TurnTable/TurnTablePages.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

// Declared early because the class names Screen, which depends on it, in its own list of bases.
class TurnTablePictures;
using Screen = PictureScreen<TurnTablePictures>;

class TurnTablePictures : public TurnTablePages,
                          public testing::WithParamInterface<std::tuple<Screen, os::Size>> {
public:
    static const std::vector<Screen>& screens();

    void showPage(const std::string& menu) {
        const auto size = os::ui::Screen::main().size();
        useLayout(size.width > size.height);
        // useLayout() sets a standard screen size, so the size under test is put back before the
        // page opens.
        os::ui::Screen::main().setSize(size);
        open(menu);
    }
    void showTip(const std::string& menu) {
        showPage(menu);
        driver::tap(wheel().centerImg());
    }
    void showResult(const std::string& menu) {
        showPage(menu);
        // The last button is the draw of five on menus 12 and 13 and the single draw on 15.
        tapDraw(draws(menu).back().button);
        runMarker();
    }
};

const std::vector<Screen>& TurnTablePictures::screens() {
    static const std::vector<Screen> all = [] {
        std::vector<Screen> list;
        for (const auto& [menu, name] : {std::pair{"12", "welfare"}, {"13", "super"}, {"15", "online"}}) {
            const std::string page = "turntable-" + std::string(name), number = menu;
            // The menu is captured as a copy because the functions run long after the loop has
            // ended.
            list.push_back({page, [number](TurnTablePictures& test) { test.showPage(number); }});
            list.push_back({page + "-tip", [number](TurnTablePictures& test) { test.showTip(number); }});
            list.push_back(
                {page + "-result", [number](TurnTablePictures& test) { test.showResult(number); }});
        }
        return list;
    }();
    return all;
}

TEST_P(TurnTablePictures, LookLikeTheirReferences) {
    const auto& [screen, size] = GetParam();
    os::ui::Screen::main().setSize(size);
    screen.show(*this);
    settle();
    expectPicture(screen.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, TurnTablePictures,
                         testing::Combine(testing::ValuesIn(TurnTablePictures::screens()),
                                          testing::ValuesIn(kPictureScreens)),
                         PictureTestName());

}  // namespace
}  // namespace kx::test
