#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceInfoView.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceView.h"
#include "tests/KXMVNimbSDK/PopView/DialogTest.h"

namespace kx::test {
namespace {

constexpr char kPicture[] = "/images/open-service.png";

/// Servers "1区", "2区" ... with these statuses.
os::Json entries(const std::vector<os::Json>& statuses) {
    auto list = os::Json::array();
    for (const auto& status : statuses) {
        const auto number = std::to_string(list.size() + 1);
        list.push_back({{"serviceName", number + "区"},
                        {"openTime", "5月" + number + "日 10:00"},
                        {"openStatus", status}});
    }
    return list;
}

class OpenServiceSummaryTest : public DialogTest {
protected:
    std::shared_ptr<KXMVOpenServiceInfoView> show(const os::Json& list, const std::string& path = kPicture) {
        auto dialog = make<KXMVOpenServiceInfoView>();
        dialog->binData(list, server.url(path));
        dialog->show();
        return dialog;
    }
};

TEST_F(OpenServiceSummaryTest, ShowsTwoMagnifiedRowsOverTheDownloadedPicture) {
    inBothOrientations([&] {
        const auto dialog = show(entries({1, 0}));
        expectModal(*dialog, {405.6, 292.5}, {358.8, 258.75});
        EXPECT_THAT(driver::texts(dialog),
                    ElementsAre("最新开服", "1区", "5月1日 10:00", "即将开服", "2区", "5月2日 10:00"));
        ASSERT_TRUE(dialog->backBg()->image());
        EXPECT_EQ(dialog->backBg()->image()->size(), (os::Size{312, 225}));
        EXPECT_TRUE(driver::findImage("mall/kaifu_icon_blue", dialog->latestKaifuView()));
        EXPECT_TRUE(driver::findImage("mall/kaifu_icon_green", dialog->soonKaifuView()));

        EXPECT_TRUE(driver::tap(dialog->closeBtn()));
        expectGameIsFree();
    });
}

TEST_F(OpenServiceSummaryTest, TheLastEntryOfEachStatusTakesItsSlot) {
    const struct {
        std::vector<os::Json> statuses;
        std::string upper, lower;
    } cases[] = {
        {{0, 1, 0}, "最新开服2区", "即将开服3区"},
        {{1}, "", "最新开服1区"},
        {{0}, "", "即将开服1区"},
        {{1, "1", 2}, "", "最新开服2区"},
        {{nullptr, 1}, "最新开服2区", "即将开服1区"},
        {{2, 2}, "", ""},
    };
    for (const auto& [statuses, upper, lower] : cases) {
        SCOPED_TRACE(os::jsonText(statuses));
        const auto dialog = show(entries(statuses));
        const auto textInSlot = [&](double baseY) {
            std::string text;
            for (const auto& row : driver::findAll<KXMVKaifuShowView>(dialog))
                if (std::abs(row->y() - baseY * 1.3) < 0.01)
                    text += row->titleLabel()->text() + row->nameLabel()->text();
            return text;
        };
        EXPECT_EQ(textInSlot(167), upper);
        EXPECT_EQ(textInSlot(193), lower);
    }
    settle();
}

TEST_F(OpenServiceSummaryTest, StaysWhiteAndSilentWithoutAPicture) {
    server.inject(kPicture, sandbox::Fault::drop());
    for (const auto* path : {kPicture, "/images/missing.png", "/pages/notice.html"}) {
        const auto dialog = show(entries({1}), path);
        settle();
        EXPECT_EQ(dialog->backBg()->image(), nullptr) << path;
        EXPECT_EQ(dialog->backBg()->backgroundColor(), os::ui::Color::white());
    }
    EXPECT_THAT(hudMessages(), IsEmpty());
}

TEST_F(OpenServiceSummaryTest, CanBeClosedWhileThePictureIsOnItsWay) {
    server.inject(kPicture, sandbox::Fault::stall());
    const std::weak_ptr dialog = show(entries({1}));
    awaitRequest(kPicture);
    driver::tap(driver::findImage("mall/kaifu_close"));
    clock.advance(1s);
    EXPECT_TRUE(dialog.expired());

    server.release();
    expectGameIsFree();
}

class OpenServiceListTest : public DialogTest {
protected:
    std::shared_ptr<KXMVOpenServiceView> show(size_t count, int64_t indexFirst = 0) {
        auto dialog = make<KXMVOpenServiceView>();
        dialog->binData(entries(std::vector<os::Json>(count, 1)), indexFirst);
        dialog->show();
        return dialog;
    }
};

TEST_F(OpenServiceListTest, RowsScrollBelowAFixedHeader) {
    inBothOrientations([&] {
        const auto dialog = show(8);
        expectModal(*dialog, {400, 320}, {360, 360});
        const auto header = driver::findText("开服时间");

        const auto headerAt = driver::centerOf(*header);
        driver::dragBy(dialog->scrollView(), {0, -170});
        EXPECT_DOUBLE_EQ(dialog->scrollView()->contentOffset().y, 8 * 40 - dialog->scrollView()->height());
        EXPECT_EQ(driver::centerOf(*header), headerAt);

        EXPECT_TRUE(driver::tap(dialog->closeBtn()));
        expectGameIsFree();
    });
}

TEST_F(OpenServiceListTest, OpensAtTheChosenRowIfThereIsOne) {
    os::ui::Screen::main().setSize({1334, 750});
    const std::pair<int64_t, double> cases[] = {{0, 0}, {3, 240}, {4, 320}, {5, 0}, {-1, 0}};
    for (const auto& [indexFirst, offset] : cases) {
        const auto dialog = show(5, indexFirst);
        settle();
        EXPECT_EQ(dialog->size(), (os::Size{800, 640}));
        EXPECT_EQ(dialog->scrollView()->contentOffset().y, offset) << indexFirst;
    }
}

}  // namespace
}  // namespace kx::test
