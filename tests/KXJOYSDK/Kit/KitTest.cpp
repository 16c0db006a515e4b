#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsTwinView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "os/foundation/Bundle.h"
#include "os/ui/Application.h"
#include "os/ui/Driver.h"
#include "os/ui/Screen.h"
#include "tests/support/AppTest.h"

namespace kx::test {
namespace {

using testing::ElementsAre;
using Type = KXSubviewEventType;

enum class Part { title, buy };

const kit::TwinLayout<Part> kLayout{
    kit::Layout<Part>(kit::Canvas::landscape,
                      {{Part::title, {{10, 10, 200, 30}, kit::styles::title}},
                       {Part::buy, {{100, 300, 120, 40}, kit::styles::primaryButton}}}),
    kit::Layout<Part>(kit::Canvas::portrait, {{Part::title, {{0, 20, 375, 30}, kit::styles::title}}}),
};

/// A page written once for both twins.
class Page : public KXPropsTwinView {
public:
    std::shared_ptr<os::ui::Label> title;
    std::vector<std::string> bound;

protected:
    void didCreate() override { title = kit::label(*this, place(kLayout, Part::title), "限时礼包"); }
    void bind(const os::Json& data) override { bound.push_back(menuId() + ":" + os::jsonText(data)); }
};

using LanPage = KXTwin<Page, KXLandscapeTwin>;
using PorPage = KXTwin<Page, KXPortraitTwin>;

class KitTest : public AppTest {
protected:
    KitTest() { os::ui::Screen::main().setSize({896, 414}); }
};

TEST_F(KitTest, TwinsShareTheCodeAndTakeTheirOwnTableFolderAndScale) {
    const auto landscape = os::ui::make<LanPage>();
    const auto portrait = os::ui::make<PorPage>();
    // Both are built on a landscape screen: a twin keeps its own canvas whatever the status bar says.
    EXPECT_EQ(landscape->title->frame(), (os::Rect{10, 10, 200, 30}.scaled(414.0 / 375)));
    EXPECT_EQ(portrait->title->frame(), (os::Rect{0, 20, 375, 30}.scaled(414.0 / 667)));
    EXPECT_EQ(landscape->title->font().size, 17 * 414.0 / 375) << "fonts scale with the frames";
    EXPECT_EQ(landscape->title->text(), portrait->title->text());
    EXPECT_EQ(kit::bundlePath(landscape->imageFolder(), "bg"), "KXJOYSDK.bundle/gifts/bg");
    EXPECT_EQ(kit::bundlePath(portrait->imageFolder(), "bg"), "KXJOYSDK.bundle/portrait/bg");
    EXPECT_THROW(kLayout(kit::Canvas::portrait, Part::buy), std::out_of_range) << "a part the table lacks";
}

TEST_F(KitTest, APageRaisesEventsOnlyOnceItsBlockIsSetAndKeysCountdownsByItsMenu) {
    const auto page = os::ui::make<LanPage>();
    page->binDataWithEvent("12", {{"title", "x"}});
    page->sendEvent(Type::reload, "12");

    std::vector<std::pair<Type, os::Json>> events;
    page->setEventHandlerBlock([&](Type type, const os::Json& object) { events.emplace_back(type, object); });
    page->sendEvent(Type::buy, {{"ID", "7"}});
    EXPECT_THAT(events, ElementsAre(std::pair{Type::buy, os::Json{{"ID", "7"}}}));
    EXPECT_THAT(page->bound, ElementsAre(R"(12:{"title":"x"})"));

    auto& countdowns = KXMVCountdown::shareInstance();
    for (const auto* key : {"12-row1", "13-row1", "luck_time"}) countdowns.time(60, {}, {}, key);
    EXPECT_EQ(page->countdownKey("row1"), "12-row1");
    page->cancelCountdowns();
    EXPECT_THAT(countdowns.timerDictionary(), testing::UnorderedElementsAre("13-row1", "luck_time"));
    countdowns.cancelAllTimers();
}

TEST_F(KitTest, AContainerReactsToEachCodeByItsTable) {
    std::vector<std::string> done;
    const auto note = [&](std::string what) {
        return [&done, what](const os::Json& object) { done.push_back(what + os::jsonText(object)); };
    };
    const KXEventTable table{{Type::order, note("order")},
                             {Type::reload, note("reload")},
                             {Type::recharge, note("recharge")},
                             {Type::close, note("close")}};
    const std::tuple<Type, os::Json, bool> cases[] = {
        {Type::order, {{"good_id", "5"}}, true},
        {Type::reload, "12", true},
        {Type::buy, "row", false},
        {Type::recharge, "charge", true},
        {Type::close, "close", true},
        {Type::seasonPassOrder, 1, false},
    };
    for (const auto& [type, object, handled] : cases)
        EXPECT_EQ(table.handle(type, object), handled) << static_cast<int>(type);
    EXPECT_THAT(done, ElementsAre(R"(order{"good_id":"5"})", R"(reload"12")", R"(recharge"charge")",
                                  R"(close"close")"));
}

TEST_F(KitTest, ADownloadedSkinComesBeforeTheBundleImage) {
    EXPECT_EQ(kit::skinPath(kit::ImageFolder::luck, "img_luck"), "KXJOYSDK.bundle/luck/img_luck");
    const auto skin = os::foundation::Bundle::main().documentsPath() / "skins" / "a1b2__img_luck.png";
    std::filesystem::create_directories(skin.parent_path());
    std::filesystem::copy_file(os::foundation::Bundle::main().path() / "KXJOYSDK.bundle" / "icp_bg@2x.png",
                               skin);
    EXPECT_EQ(kit::skinPath(kit::ImageFolder::luck, "img_luck"), skin.string());
    EXPECT_FALSE(kit::skinImage(kit::ImageFolder::luck, "img_luck")->empty());
}

TEST_F(KitTest, AMissingBundleImageFailsTheTestOnce) {
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(kit::bundleImage(kit::ImageFolder::gifts, "no_such_image")->empty());
    EXPECT_THAT(takeMissingImages(), ElementsAre("KXJOYSDK.bundle/gifts/no_such_image"));
}

}  // namespace
}  // namespace kx::test
