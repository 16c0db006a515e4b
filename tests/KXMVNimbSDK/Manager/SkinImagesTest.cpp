#include <sys/resource.h>

#include <set>

#include "KXJOYSDK/MVLibs/Main/Other/Categories/DRNGeneral.h"
#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/KXMVUpdateImageManager.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/UserDefaults.h"
#include "tests/support/SandboxTest.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using sandbox::Fault;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SkinImagesTest : public test::SandboxTest {
protected:
    static constexpr char kActiveList[] = "/api/v1/menu/imgUrl/findActiveImg/";

    std::string imageUrl(const std::string& file) const { return server.url("/images/skin/" + file); }
    os::Json entry(const std::string& file, const os::Json& resource) const {
        return {{"resourcePath", imageUrl(file)}, {"resourceName", resource}};
    }
    void updateMenuImages(const std::vector<os::Json>& entries) {
        server.patchFixture("skins", {{"menu", entries}});
        manager.updateSourceImages("1");
        settle();
    }
    void place(const std::string& file) { ASSERT_TRUE(os::files::writeAtomically(documents / file, "old")); }
    std::set<std::string> files() const {
        std::set<std::string> found;
        std::error_code missing;
        for (const auto& file : fs::recursive_directory_iterator(documents, missing))
            if (file.is_regular_file()) found.insert(file.path().lexically_relative(documents));
        return found;
    }
    /// As the next launch would read it.
    static os::Json storedOpenTime() { return os::foundation::UserDefaults().get("kActiveImgOpenTime"); }

    KXMVUpdateImageManager& manager = KXMVUpdateImageManager::shareInstance();
    const fs::path documents = os::foundation::Bundle::main().documentsPath();
};

TEST_F(SkinImagesTest, MenuImagesAreFetchedOnceAndFoundByThePropsCenter) {
    const std::vector entries{entry("luck_v2.1.png", "img_luck"), entry("button", "img_btn")};
    updateMenuImages(entries);
    EXPECT_EQ(requestedPaths().front(), "/api/v1/menu/imgUrl/findMenuImg/" + setting("game_id") + "/1");
    EXPECT_THAT(files(), ElementsAre("button__img_btn.png", "luck_v2__img_luck.png"));
    const auto skin = os::ui::Image::named(drn_getUpdateImageStr("KXJOYSDK.bundle/luck/img_luck"));
    EXPECT_EQ(skin->size(), (os::Size{96, 64}));

    updateMenuImages(entries);
    EXPECT_EQ(server.requests("/images/*").size(), 2u);
    EXPECT_EQ(files().size(), 2u);
}

TEST_F(SkinImagesTest, ANewAddressReplacesExactlyThatResource) {
    for (const char* file : {"v1__img_btn.png", "older/v0__img_btn.png", "v1__img_btn_close.png",
                             "save__img_btn.dat", "slot__img_btn.png/save"})
        place(file);
    updateMenuImages({entry("v2.png", "img_btn")});
    EXPECT_THAT(files(), UnorderedElementsAre("v2__img_btn.png", "v1__img_btn_close.png", "save__img_btn.dat",
                                              "slot__img_btn.png/save"));
}

TEST_F(SkinImagesTest, UnusableResourceNamesTouchNothing) {
    place("v1__img_btn.png");
    const os::Json names[] = {"",           nullptr,    "../../escape",       "a/b", "img_btn.png",
                              "x__img_btn", "_img_btn", std::string(300, 'a')};
    for (const auto& name : names) {
        SCOPED_TRACE(name.dump());
        updateMenuImages({entry("v2.png", name)});
        EXPECT_THAT(files(), ElementsAre("v1__img_btn.png"));
        EXPECT_THAT(server.requests("/images/*"), IsEmpty());
    }
}

TEST_F(SkinImagesTest, OddBaseNamesGivePlainFileNamesThatStillTellVersionsApart) {
    const std::string odd[] = {"幸运 1.png", "幸运 2.png", "a?v=1", ".png", std::string(300, 'a')};
    std::set<std::string> names;
    for (const auto& file : odd) {
        updateMenuImages({entry(file, "img_luck")});
        EXPECT_THAT(files(), ElementsAre(testing::MatchesRegex("[0-9a-f]{32}__img_luck\\.png"))) << file;
        names.merge(files());
    }
    EXPECT_EQ(names.size(), std::size(odd));
}

TEST_F(SkinImagesTest, AFailedDownloadLeavesNoFileAndIsTriedAgain) {
    place("v1__img_luck.png");
    for (const Fault& fault : {Fault::status(404), Fault::notJson(), Fault::cutMidBody()}) {
        server.inject("/images/*", fault, 1);
        updateMenuImages({entry("v2.png", "img_luck")});
        EXPECT_THAT(files(), IsEmpty());
    }
    updateMenuImages({entry("v2.png", "img_luck")});
    EXPECT_THAT(files(), ElementsAre("v2__img_luck.png"));
}

TEST_F(SkinImagesTest, ASlowDownloadDoesNotComeBackOverItsSuccessor) {
    server.inject("/images/skin/slow.png", Fault::stall());
    manager.downLoadImageFromURL(imageUrl("slow.png"), "img_luck");
    awaitRequest("/images/skin/slow.png");
    manager.downLoadImageFromURL(imageUrl("new.png"), "img_luck");
    ASSERT_TRUE(os::runloop::runUntil([&] { return fs::exists(documents / "new__img_luck.png"); }));
    server.release();
    settle();
    EXPECT_THAT(files(), ElementsAre("new__img_luck.png"));
}

TEST_F(SkinImagesTest, TheActivityListKeepsItsOpeningTimeOnlyWhileItSucceeds) {
    const os::Json images = os::Json::array({entry("summer.jpg", "img_active_luck")});
    server.patchFixture("skins", {{"active", {{"imgObject", images}, {"openImgTime", "90"}}}});
    const Fault failures[] = {
        Fault::answer(sandbox::Response::success(os::Json::object())),
        Fault::refusal("no", "500"),
        Fault::cutMidBody(),
    };
    for (const Fault& failure : failures) {
        manager.findActiveImages();
        settle();
        EXPECT_EQ(storedOpenTime(), "90");

        server.inject(kActiveList + setting("game_id") + "/" + SKXMVUUID::uuidForDevice(), failure, 1);
        manager.findActiveImages();
        settle();
        EXPECT_EQ(storedOpenTime(), nullptr);
        EXPECT_THAT(files(), ElementsAre("summer__img_active_luck.png"));
    }
}

size_t openDescriptors() {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

TEST_F(SkinImagesTest, AFloodOfEntriesThatNeverAnswerLeavesTheGameItsDescriptors) {
    constexpr size_t kFlood = 1200;
    const auto before = openDescriptors();
    const rlimit low{before + 64, before + 64};
    rlimit original{};
    getrlimit(RLIMIT_NOFILE, &original);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);

    server.inject("/images/*", Fault::stall());
    std::vector<os::Json> flood;
    for (size_t i = 0; i < kFlood; ++i)
        flood.push_back(entry("f" + std::to_string(i) + ".png", "r" + std::to_string(i)));
    server.patchFixture("skins", {{"menu", flood}});
    manager.updateSourceImages("1");
    awaitRequest("/images/*");

    // The game's own requests still get through, and a file can still be opened.
    std::optional<os::Json> answer;
    SKXMVNetworkManager::getWithURL(server.url("/api/v1/menu/imgUrl/findMenuImg/x/1"), nullptr,
                                    [&](const os::Json& got) { answer = got; }, {});
    ASSERT_TRUE(os::runloop::runUntil([&] { return answer.has_value(); }));
    EXPECT_LE(openDescriptors(), before + 16);
    EXPECT_THAT(logLines(), testing::Contains("kxsdk: took the first 32 of 1200 skin images"));

    // The first downloads give up after a short while, and the others take their turn.
    clock.advance(std::chrono::seconds(15));
    server.restore("/images/*");
    server.release();
    settle();
    EXPECT_EQ(files().size(), 30u);
    setrlimit(RLIMIT_NOFILE, &original);
}

TEST_F(SkinImagesTest, OnceBothListsHaveSpokenTheSkinsNeitherNamesGo) {
    place("old__img_gone.png");
    place("keep/old__img_gone.png");
    place("notes.txt");
    const os::Json active = os::Json::array({entry("summer.png", "img_active_luck")});
    server.patchFixture("skins", {{"active", {{"imgObject", active}, {"openImgTime", "90"}}}});
    updateMenuImages({entry("luck.png", "img_luck")});
    EXPECT_TRUE(files().contains("old__img_gone.png"));

    manager.findActiveImages();
    settle();
    EXPECT_THAT(files(), UnorderedElementsAre("luck__img_luck.png", "summer__img_active_luck.png",
                                              "keep/old__img_gone.png", "notes.txt"));

    updateMenuImages({});
    EXPECT_THAT(files(),
                UnorderedElementsAre("summer__img_active_luck.png", "keep/old__img_gone.png", "notes.txt"));
}

TEST_F(SkinImagesTest, SavesInTheFormatThatTheTypeNames) {
    const auto image = manager.getImageFromURL(imageUrl("a.png"));
    for (const char* type : {"PNG", "JPEG", "jpg", "gif"}) manager.saveImage(image, type, type, documents);
    manager.saveImage(manager.getImageFromURL(server.url("/missing")), "none", "png", documents);

    EXPECT_THAT(files(), ElementsAre("JPEG.jpg", "PNG.png", "jpg.jpg"));
    EXPECT_TRUE(os::files::read(documents / "JPEG.jpg")->starts_with("\xFF\xD8"));
    EXPECT_TRUE(os::files::read(documents / "PNG.png")->starts_with("\x89PNG"));
    EXPECT_THAT(logLines(), testing::Contains("文件后缀不认识"));
}

}  // namespace
}  // namespace kx
