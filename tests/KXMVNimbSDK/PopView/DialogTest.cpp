#include "tests/KXMVNimbSDK/PopView/DialogTest.h"

namespace kx::test {

DialogTest::DialogTest() {
    const auto game = window->rootViewController()->view()->add<os::ui::Button>(os::Rect{0, 0, 2000, 2000});
    game->addAction([this] { ++gameTaps_; });
    os::ui::system::setURLHandlers([this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    });
}

DialogTest::~DialogTest() {
    os::ui::system::setURLHandlers({});
}

std::function<void()> DialogTest::record(std::string name) {
    return [this, name] { events.push_back(name); };
}

void DialogTest::inBothOrientations(const std::function<void()>& check) {
    for (const auto screen : {kLandscapeScreen, kPortraitScreen}) {
        os::ui::Screen::main().setSize(screen);
        SCOPED_TRACE(design::pick("landscape", "portrait"));
        events.clear();
        openedUrls.clear();
        check();
    }
}

void DialogTest::expectFrames(std::initializer_list<Placement> placements) {
    int row = 0;
    for (const auto& [view, landscape, portrait] : placements) {
        ASSERT_TRUE(view) << "row " << row;
        EXPECT_THAT(view->frame(), IsNear(design::pick(landscape, portrait))) << "row " << row;
        ++row;
    }
}

void DialogTest::expectModal(const KXMVDialogView& dialog, os::Size landscape, os::Size portrait) {
    const auto [width, height] = design::pick(landscape, portrait);
    const auto screen = os::ui::Screen::main().size();
    EXPECT_THAT(dialog.frame(),
                IsNear({(screen.width - width) / 2, (screen.height - height) / 2, width, height}));
    EXPECT_EQ(dialog.coverView()->backgroundColor(), os::ui::Color::black(0.3));

    EXPECT_FALSE(tapReachesGame({1, 1}));
    EXPECT_FALSE(tapReachesGame({screen.width - 1, screen.height - 1}));
    settle();
    EXPECT_NE(dialog.window(), nullptr);
}

void DialogTest::expectGameIsFree() {
    settle();
    EXPECT_THAT(window->subviewsOfType<KXMVDialogView>(), IsEmpty());
    EXPECT_TRUE(tapReachesGame(window->bounds().center()));
}

bool DialogTest::tapReachesGame(os::Point location) {
    const int before = gameTaps_;
    driver::tapAt(location);
    return gameTaps_ > before;
}

}  // namespace kx::test
