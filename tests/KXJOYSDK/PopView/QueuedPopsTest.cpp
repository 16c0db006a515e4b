/*
 * Checks how the queued pop-ups behave: what they show, which queue entries they take out when
 * they close, and which block they run. Most tests attach blocks that note a name in events, act
 * through the driver or the clock, settle, and then look at events, the queue and the window. The
 * order matters, because closing is complete only after settle. The lucky gift and the appointment
 * have fixtures of their own, which place skin images on disk or fix the time zone.
 */
#include <cstdlib>
#include <ctime>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVAppointmentGamePopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVKefuCenterPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitBuyPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitTimePopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLuckyGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQuestionPopView.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/UserDefaults.h"
#include "os/ui/System.h"
#include "tests/KXJOYSDK/PopView/PopTest.h"
#include "tests/support/Pictures.h"

namespace kx::test {
namespace {

using namespace testing;
using os::Json;
using Texts = std::vector<std::string>;

/// The tiles of a row, left to right: their names and frames.
struct Row {
    Texts names;
    std::vector<os::Rect> frames;
};

Row rowOf(const os::ui::ScrollView& row) {
    auto tiles = row.subviewsOfType<KXMVPropsButton>();
    // Sorted by position because the level offer fills its row from the right, so the order of the
    // subviews need not be the order on screen. names[i] and frames[i] belong to the same tile.
    std::ranges::sort(tiles, {}, [](const auto& tile) { return tile->x(); });
    Row result;
    for (const auto& tile : tiles) {
        result.names.push_back(tile->model().name);
        result.frames.push_back(tile->frame());
    }
    return result;
}

bool onWindow(const os::ui::View& view) {
    return view.window() != nullptr;
}

using QueuedPops = PopTest;

// The banner

TEST_F(QueuedPops, TheBannerCountsFiveSecondsAndThenClosesItselfOnce) {
    // The banner's own entry is there twice, around a foreign one: closing must take out both and
    // leave "1_1".
    KXPopQueue::setEntries({"2", "1_1", "2"});
    const auto view = make<KXMVLimitTimePopView>();
    view->setCloseBlock(record("close"));
    view->setViewBlock(record("go"));
    view->show();
    settle();
    Texts counts;
    // The label is read before the clock moves, so the five readings are 5 down to 1, and the
    // fifth second brings the count to zero and closes the banner.
    for (int second = 0; second < 5; ++second) {
        counts.push_back(view->countLabel()->text());
        advance(1s);
    }
    EXPECT_THAT(counts, ElementsAre("5秒后关闭", "4秒后关闭", "3秒后关闭", "2秒后关闭", "1秒后关闭"));
    EXPECT_THAT(events, ElementsAre("close"));
    EXPECT_FALSE(onWindow(*view));
    EXPECT_FALSE(onWindow(*view->coverView()));
    EXPECT_THAT(KXPopQueue::entries(), ElementsAre("1_1"));
    // A countdown still running after the close would note a second "close" here.
    advance(10s);
    EXPECT_THAT(events, ElementsAre("close"));
}

TEST_F(QueuedPops, GoingOnFromTheBannerRunsOnlyItsGoBlock) {
    KXPopQueue::setEntries({"2"});
    const auto view = make<KXMVLimitTimePopView>();
    view->setCloseBlock(record("close"));
    view->setViewBlock(record("go"));
    view->show();
    // Three of the five seconds are left when the button is tapped. The five seconds further down
    // go past that end, so a countdown that was not stopped would still run the close block.
    advance(2s);
    EXPECT_TRUE(driver::tapText("立即前往"));
    settle();
    EXPECT_THAT(events, ElementsAre("go"));
    EXPECT_THAT(KXPopQueue::entries(), IsEmpty());
    EXPECT_FALSE(onWindow(*view));
    advance(5s);
    EXPECT_THAT(events, ElementsAre("go"));
}

TEST_F(QueuedPops, TheBannerStandsHighInLandscapeAndLowInPortrait) {
    for (const auto screen : {kLandscapeScreen, kPortraitScreen}) {
        os::ui::Screen::main().setSize(screen);
        const auto view = make<KXMVLimitTimePopView>();
        view->show();
        const double s = kit::scaleOf(kit::Canvas::current);
        // At scale 1 on the 667-wide screen the left edge is 333.5 - 147 = 186.5. The banner is
        // 295 wide, so its middle lies half a unit right of the screen's. In portrait the distance
        // is a fixed 40.5 from the left.
        const double left = screen.width > screen.height ? screen.width / 2 - 147 * s : 40.5 * s;
        EXPECT_THAT(view->frame(), IsNear({left, (screen.width > screen.height ? 75 : 260) * s, 295 * s, 133 * s}));
        view->dissmiss();
        settle();
    }
}

// Their own entries

TEST_F(QueuedPops, EachTakesItsOwnEntriesOutOfTheQueue) {
    // One way to run different pop-ups through the same checks: show makes and shows one, and its
    // result is held through the common base class, which has the close button, the close block
    // and dissmiss.
    struct Case {
        std::string name;
        std::function<std::shared_ptr<KXMVQueuedPopView>()> show;
        Texts before, after;
    };
    const auto banner = [] {
        auto view = make<KXMVLimitTimePopView>();
        view->show();
        return view;
    };
    const auto offer = [this] {
        auto view = make<KXMVLimitBuyPopView>();
        view->binData(items(2));
        view->show();
        return view;
    };
    const auto survey = [] {
        auto view = make<KXMVQuestionPopView>();
        view->binData3();
        view->show();
        return view;
    };
    const auto gift = [] {
        auto view = make<KXMVKefuCenterPopView>();
        view->binData(Json::array());
        view->show();
        return view;
    };
    // Each pop-up takes out every copy of its own entry and keeps the others in order. For the
    // first case "7", "2", "7" becomes "2". The questionnaire appears twice: once with its entry
    // "21-1" among similar ones, and once with a queue that does not hold it and so stays as it
    // was.
    const Case cases[] = {
        {"level offer", offer, {"7", "2", "7"}, {"2"}},
        {"banner", banner, {"2", "1_1"}, {"1_1"}},
        {"questionnaire", survey, {"21-1", "22", "21-2", "21-1"}, {"22", "21-2"}},
        {"questionnaire", survey, {"22", "7"}, {"22", "7"}},
        {"service gift", gift, {"22", "21-2", "22"}, {"21-2"}},
    };
    for (const auto& [name, show, before, after] : cases) {
        KXPopQueue::setEntries(before);
        const auto view = show();
        events.clear();
        view->setCloseBlock(record("close"));
        EXPECT_TRUE(driver::tap(view->closeBtn())) << name;
        // There is no settle between the two taps, so this one comes right after the first has
        // begun the closing. It must not run the close block again, which is why events holds a
        // single "close" below.
        EXPECT_TRUE(driver::tap(view->closeBtn())) << name << ": the second tap is the game's";
        settle();
        EXPECT_EQ(KXPopQueue::entries(), after) << name;
        EXPECT_THAT(events, ElementsAre("close")) << name;
        EXPECT_FALSE(onWindow(*view)) << name;
    }

    // A queue that holds nothing is not written.
    auto& defaults = os::foundation::UserDefaults::standard();
    for (const auto& [name, show, before, after] : cases) {
        // The key itself is removed, which is different from storing an empty list: after the
        // close it must still be absent. Closing runs the close block all the same.
        defaults.remove(KXPopQueue::kKey);
        events.clear();
        const auto view = show();
        view->setCloseBlock(record("close"));
        view->dissmiss();
        settle();
        EXPECT_TRUE(defaults.get(KXPopQueue::kKey).is_null()) << name;
        EXPECT_THAT(events, ElementsAre("close")) << name;
    }
}

// The level offer

TEST_F(QueuedPops, TheLevelOfferRowStartsAtItsRightEnd) {
    for (const auto screen : {kLandscapeScreen, kPortraitScreen, os::Size{896, 414}}) {
        os::ui::Screen::main().setSize(screen);
        const auto view = make<KXMVLimitBuyPopView>();
        view->binData(items(5));
        // Binding again must replace the five earlier tiles; if they stayed, the names below would
        // show eight.
        view->binData(items(3));
        const auto& row = *view->scrollView();
        const double s = kit::scaleOf(kit::Canvas::current);
        const auto tiles = rowOf(row);
        EXPECT_THAT(tiles.names, ElementsAre("经验药水", "强化石", "金币")) << sizeName(screen);
        for (std::size_t i = 0; i < 3; ++i) {
            // Tiles are sorted from left to right, so item i is at 2 - i. Item 0 starts 60 units
            // before the row's right end and is 56 wide, which leaves a gap of 4 at that end.
            EXPECT_THAT(tiles.frames[2 - i], IsNear({row.width() - 60 * s * static_cast<double>(i + 1), 0, 56 * s, 65 * s}))
                << sizeName(screen) << " item " << i;
        }
        EXPECT_DOUBLE_EQ(row.contentSize().width, 180 * s);
        // The content, 3 x 60 = 180, is narrower than the row, so there is nothing to scroll and
        // the offset stays 0.
        EXPECT_DOUBLE_EQ(row.contentOffset().x, 0);
    }
}

TEST_F(QueuedPops, ALevelOfferWiderThanItsRowScrollsFromItsEnd) {
    const auto view = make<KXMVLimitBuyPopView>();
    view->binData(items(7));
    view->show();
    const auto& row = *view->scrollView();
    // Seven tiles at 60 each. Item 0 is the last from the left, at 6 x 60 = 360, so the row has to
    // start scrolled to its end for the first items to be seen.
    EXPECT_DOUBLE_EQ(row.contentSize().width, 420);
    const auto tiles = rowOf(row);
    EXPECT_EQ(tiles.names.back(), "金币");
    EXPECT_THAT(tiles.frames.front(), IsNear({0, 0, 56, 65}));
    EXPECT_THAT(tiles.frames.back(), IsNear({360, 0, 56, 65}));
    EXPECT_DOUBLE_EQ(row.contentOffset().x, 420 - row.width());
    // Dragging to the right goes back through the content; 200 units cover all of the overflow,
    // and the offset ends at 0.
    EXPECT_TRUE(driver::dragBy(view->scrollView(), {200, 0}));
    EXPECT_DOUBLE_EQ(row.contentOffset().x, 0) << "the last items come into view";
}

TEST_F(QueuedPops, GoingOnFromTheLevelOfferRunsOnlyItsGoBlock) {
    KXPopQueue::setEntries({"7"});
    const auto view = make<KXMVLimitBuyPopView>();
    view->binData(items(1));
    view->setCloseBlock(record("close"));
    // Both blocks are set, so events tells which of them ran. Going on takes the entry out of the
    // queue just as closing does, but leaves the close block alone.
    view->setPopBlock(record("go"));
    view->show();
    EXPECT_TRUE(driver::tapText("前往"));
    settle();
    EXPECT_THAT(events, ElementsAre("go"));
    EXPECT_THAT(KXPopQueue::entries(), IsEmpty());
    EXPECT_FALSE(onWindow(*view));
}

// The questionnaire and the service-center gift

TEST_F(QueuedPops, TheQuestionnaireShowsItsThemeAndItsRewardsFromTheLeft) {
    const auto view = make<KXMVQuestionPopView>();
    KXMVQuestionGiftModel gift{.theme_id = "2", .list = items(3)};
    view->binData(gift);
    view->show();
    EXPECT_TRUE(driver::showsImage(*view->titleBg(), "pop_questiontitle_bg2"));
    const auto tiles = rowOf(*view->scrollView());
    EXPECT_THAT(tiles.names, ElementsAre("金币", "强化石", "经验药水"));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_THAT(tiles.frames[i], IsNear({60.0 * static_cast<double>(i), 0, 56, 65}));

    // Bound on the view that already shows a gift, so the row must be hidden and both pictures
    // changed. The bind after it has to undo the hidden row and the content picture.
    view->binData3();
    EXPECT_TRUE(driver::showsImage(*view->titleBg(), "pop_questiontitle_bg3"));
    EXPECT_TRUE(driver::showsImage(*view->contentBg(), "pop_questioncontent_bg3"));
    EXPECT_TRUE(view->scrollView()->isHidden());

    // An unknown theme keeps the title it had; an empty list shows an empty row again.
    view->binData({.theme_id = "5"});
    EXPECT_FALSE(view->scrollView()->isHidden());
    EXPECT_TRUE(driver::showsImage(*view->contentBg(), "pop_questioncontent_bg"));
    EXPECT_THAT(rowOf(*view->scrollView()).names, IsEmpty());
    EXPECT_DOUBLE_EQ(view->scrollView()->contentSize().width, 0);
}

TEST_F(QueuedPops, TheServiceGiftTakesThePushedItemsAsTheyCome) {
    // What is pushed may be an array or a string holding one, and amounts may be strings or
    // numbers. Elements that are not objects are skipped, so the third case keeps just 体力. A lone
    // object, as JSON or as text, a string that does not parse and null all give an empty row, and
    // the claim button is still there.
    const std::pair<Json, Texts> cases[] = {
        {Json::array({{{"name", "钻石"}, {"amount", "10"}}, {{"name", "金币"}, {"amount", 5}}}), {"钻石", "金币"}},
        {R"([{"name": "钻石", "amount": "10"}])", {"钻石"}},
        {Json::array({1, "x", {{"name", "体力"}}, nullptr}), {"体力"}},
        {Json::object({{"name", "钻石"}}), {}},
        {"not json", {}},
        {R"({"name": "钻石"})", {}},
        {nullptr, {}},
    };
    for (const auto& [pushed, shown] : cases) {
        const auto view = make<KXMVKefuCenterPopView>();
        view->binData(pushed);
        view->show();
        EXPECT_EQ(rowOf(*view->scrollView()).names, shown) << pushed;
        EXPECT_TRUE(driver::findText("免费领取")) << pushed;
        view->dissmiss();
        settle();
    }
}

// The lucky gift

class LuckyGiftPictures : public PopTest {
protected:
    /// A skin image of that size, as the skin updater stores them.
    void placeSkin(const std::string& resource, os::Size size) {
        const auto documents = os::foundation::Bundle::main().documentsPath();
        // The folder may not exist, since one test below deletes it before each case.
        std::filesystem::create_directories(documents);
        // The bitmap is left blank: the tests look at the image's name and its proportions, not at
        // its content.
        const auto image = os::ui::Image::fromBitmap(
            os::ui::Bitmap(static_cast<int>(size.width), static_cast<int>(size.height)));
        // A failed assertion returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(os::files::writeAtomically(documents / ("v1__" + resource + ".png"), image->pngData()));
    }

    // Without a type the argument-free show is called, so that the view's own default is tested
    // and not a value chosen here. The close block notes "claim", because in this pop-up it stands
    // for the button.
    std::shared_ptr<KXMVLuckyGiftView> show(std::optional<std::string> type = {}) {
        const auto view = make<KXMVLuckyGiftView>();
        view->setCloseBlock(record("claim"));
        if (type)
            view->show(*type);
        else
            view->show();
        return view;
    }
};

TEST_F(LuckyGiftPictures, TheBundlePicturesServeUntilSkinsAreDownloaded) {
    auto view = show();
    EXPECT_TRUE(driver::showsImage(*view->backBg(), "luck/img_luck"));
    EXPECT_TRUE(driver::showsImage(*view->getBtn(), "luck/img_btn"));
    view->dissmiss();
    settle();

    placeSkin("img_luck", {600, 300});
    placeSkin("img_btn", {110, 45});
    // A new view is made after the files are in place, and it prefers them to the bundle's
    // pictures.
    view = show();
    EXPECT_TRUE(driver::showsImage(*view->backBg(), "v1__img_luck.png"));
    EXPECT_TRUE(driver::showsImage(*view->getBtn(), "v1__img_btn.png"));
}

TEST_F(LuckyGiftPictures, APictureKeepsItsShapeInEitherLayout) {
    struct Case {
        os::Size screen, picture;
        // True where the picture is wide on a wide screen or tall on a tall one; otherwise it
        // keeps a shape of its own inside the pop-up.
        bool fillsPopUp;
    };
    const Case cases[] = {
        {kLandscapeScreen, {600, 300}, true},
        {kLandscapeScreen, {300, 600}, false},
        {kPortraitScreen, {300, 600}, true},
        {kPortraitScreen, {600, 300}, false},
        {os::Size{896, 414}, {300, 600}, false},
        {os::Size{414, 896}, {600, 300}, false},
    };
    for (const auto& [screen, picture, fills] : cases) {
        os::ui::Screen::main().setSize(screen);
        // Clears the previous case's picture, so that the one placed next is the only one to be
        // found.
        std::filesystem::remove_all(os::foundation::Bundle::main().documentsPath());
        placeSkin("img_luck", picture);
        const auto view = show();
        const auto frame = view->backBg()->frame();
        const auto label = sizeName(screen) + " " + sizeName(picture);
        // The landscape scale serves both mismatched shapes, even on a portrait screen. At scale 1
        // a tall picture is 330 high and 330 x 375 / 667, about 185.5, wide.
        const double sl = kit::scaleOf(kit::Canvas::landscape);
        if (fills) {
            EXPECT_THAT(frame, IsNear(view->bounds())) << label;
        } else if (picture.height > picture.width) {
            // Tall in landscape: the portrait canvas's shape, 330 high, in the pop-up's middle.
            EXPECT_NEAR(frame.height, 330 * sl, 0.01) << label;
            EXPECT_NEAR(frame.width / frame.height, 375.0 / 667.0, 0.001) << label;
            EXPECT_NEAR(frame.center().x, view->bounds().center().x, 0.01) << label;
            // The button's frame is relative to the picture, so half the picture's width is the
            // middle, not the pop-up's centre.
            EXPECT_NEAR(view->getBtn()->frame().center().x, frame.width / 2, 0.01) << label;
        } else {
            // Wide in portrait: the landscape pop-up's shape, at the landscape scale.
            EXPECT_NEAR(frame.width, 575 * sl, 0.01) << label;
            EXPECT_NEAR(frame.height, 310 * sl, 0.01) << label;
        }
        view->dissmiss();
        settle();
    }
}

TEST_F(LuckyGiftPictures, TheButtonClaimsOnceAndClosesWhileAnOutsideCloseClaimsNothing) {
    auto view = show();
    EXPECT_TRUE(driver::tap(view->getBtn()));
    // The result of this tap is left open, as the pop-up may already be closing. What counts is
    // that the claim is noted once.
    driver::tap(view->getBtn());
    settle();
    EXPECT_THAT(events, ElementsAre("claim"));
    EXPECT_FALSE(onWindow(*view));
    EXPECT_FALSE(onWindow(*view->coverView()));

    view = show();
    // Unlike the other queued pop-ups, dissmiss called from outside does not run the close block
    // here. events is not cleared, so the single "claim" below is still the one from the button.
    view->dissmiss();
    settle();
    EXPECT_THAT(events, ElementsAre("claim"));
    EXPECT_FALSE(onWindow(*view));
}

TEST_F(LuckyGiftPictures, TheActivityImageWithoutItsFilesIsEmptyAndStillCloses) {
    auto view = show(KXMVLuckyGiftView::kActiveImg);
    // For this type there is no bundle picture to fall back on. The button has to work without an
    // image, or the player could not get past the pop-up.
    EXPECT_FALSE(view->backBg()->image());
    EXPECT_TRUE(driver::tap(view->getBtn()));
    settle();
    EXPECT_THAT(events, ElementsAre("claim"));

    placeSkin("img_active_luck", {600, 300});
    placeSkin("img_active_btn", {110, 45});
    view = show(KXMVLuckyGiftView::kActiveImg);
    EXPECT_TRUE(driver::showsImage(*view->backBg(), "v1__img_active_luck.png"));
    EXPECT_TRUE(driver::showsImage(*view->getBtn(), "v1__img_active_btn.png"));
}

// The appointment

class Appointment : public PopTest {
protected:
    Appointment() {
        // The launch day is formatted in local time, so the expected days below hold only in a
        // fixed zone.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    std::shared_ptr<KXMVAppointmentGamePopView> show(const Json& params) {
        KXMVSuperMessageModel message;
        message.messageId = "m-5";
        // The download test finds this id again in the reported targetGameId and at the end of the
        // opened link.
        message.gameId = "2003";
        message.params = params;
        const auto view = make<KXMVAppointmentGamePopView>();
        view->binData(message);
        KXJSuperRoleModel role;
        role.platform_id = "1";
        role.service_id = "12";
        role.superrole_id = "900";
        view->setUserInfo(role);
        view->setCloseBlock(record("close"));
        view->show();
        return view;
    }
};

TEST_F(Appointment, TheLaunchDayIsTheCalendarDayOfItsTime) {
    // A week-based year would print 2025 for the first case. The second and third are one
    // millisecond apart and fall on different days. A time given as a string of digits counts like
    // a number, a missing or unreadable one counts as 0, and one too far off to be a date leaves
    // the day empty.
    const std::pair<Json, std::string> cases[] = {
        {1735560000000, "2024-12-30"},  // noon, in the week that belongs to 2025
        {1735603199999, "2024-12-30"},  // the last millisecond of the day
        {"1735603200000", "2024-12-31"},
        {nullptr, "1970-01-01"},
        {"soon", "1970-01-01"},
        {9e18, ""},
        {-9e18, ""},
    };
    for (const auto& [openTime, day] : cases) {
        // Null stands for a message without the key, so openTime is left out instead of being sent
        // as null.
        const auto params = openTime.is_null() ? Json{{"gameName", "星海远征"}}
                                               : Json{{"gameName", "星海远征"}, {"openTime", openTime}};
        const auto view = show(params);
        EXPECT_EQ(view->gameDesc()->displayedText(), "首发时间：" + day) << openTime;
        EXPECT_EQ(view->nameLabel()->text(), "星海远征");
        view->dissmiss();
        settle();
    }
}

TEST_F(Appointment, AGifIconPlaysInItsOwnView) {
    const std::pair<std::string, bool> cases[] = {{"/images/skin/game.gif", true}, {"/images/skin/game.png", false}};
    for (const auto& [path, animated] : cases) {
        const auto view = show({{"gameIcon", server.url(path)}});
        // There are two icon views in the pop-up, and exactly one is visible: this one for a GIF,
        // iconImge for a still picture.
        EXPECT_EQ(view->icon()->isHidden(), !animated) << path;
        EXPECT_EQ(view->iconImge()->isHidden(), animated) << path;
        view->dissmiss();
        settle();
    }
}

TEST_F(Appointment, EachDownloadTapReportsAndTheCloseButtonCloses) {
    std::vector<std::string> opened;
    // The handler takes the place of really opening a link and keeps a reference to opened, a
    // local. It therefore has to be reset before the test returns, as the last line does.
    os::ui::system::setURLHandlers([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const auto view = show({{"gameName", "剑与江湖"}});
    for (int tap = 0; tap < 2; ++tap) {
        EXPECT_TRUE(driver::tapText("前往下载"));
        settle();
    }
    EXPECT_EQ(server.requests("/api/v1/newStat/downloadLog/add").size(), 2u);
    EXPECT_EQ(lastRequest("/api/v1/newStat/downloadLog/add").json()["targetGameId"], "2003");
    EXPECT_THAT(opened, ElementsAre("https://apps.example.com/2003", "https://apps.example.com/2003"));
    // Downloading does not close the pop-up, which is why the button can be tapped, and reported,
    // again.
    EXPECT_TRUE(onWindow(*view));

    // From here on the server refuses the report. Its message must reach the player, and the
    // pop-up must still close normally.
    server.route("/api/v1/newStat/downloadLog/add", sandbox::Response::refusal("游戏尚未上线"));
    EXPECT_TRUE(driver::tapText("前往下载"));
    settle();
    EXPECT_THAT(hudMessages(), Contains("游戏尚未上线"));

    EXPECT_TRUE(driver::tap(view->closeBtn()));
    settle();
    EXPECT_THAT(events, ElementsAre("close"));
    EXPECT_FALSE(onWindow(*view));
    os::ui::system::setURLHandlers({});
}

}  // namespace
}  // namespace kx::test
