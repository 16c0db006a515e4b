/*
 * Checks how pictures loaded by address reach image views and buttons, and what is kept in memory
 * and on disk between loads. A local server counts requests and can be told to stall or fail, so a
 * test can tell a fresh download from a cached picture. settle() lets pending loads finish; what
 * is checked before it shows the state right after the call. Several tests set the memory limit to
 * 0, which sends later loads to the disk.
 */
#include "os/ui/ImageDownloader.h"

#include <sys/stat.h>

#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/ui/Button.h"
#include "tests/support/SandboxTest.h"

namespace os::ui {
namespace {

namespace fs = std::filesystem;
using sandbox::Fault;

class ImageDownloaderTest : public kx::test::SandboxTest {
protected:
    // A decoded picture is 96 x 64 pixels of 4 bytes, which is how the memory limit counts it.
    static constexpr std::size_t kImageBytes = 96 * 64 * 4;

    std::string url(const std::string& name) const { return server.url("/images/skin/" + name); }
    std::size_t downloads() const { return server.requests().size(); }
    std::string load(const std::string& name) {
        view->setImageWithURL(url(name));
        settle();
        return view->imageName();
    }
    // Looks at the view before the run loop has had a turn, so only a picture from memory can be
    // there already. On a miss this clears the view and starts a load, which the caller may still
    // have to settle.
    bool isInMemory(const std::string& name) {
        view->setImageWithURL(url(name));
        return view->image() != nullptr;
    }

    const fs::path cache = foundation::Bundle::main().cachesPath() / "Images";
    const ImagePtr placeholder = Image::named("KXJOYSDK.bundle/loadingicon");
    const std::shared_ptr<ImageView> view = make<ImageView>();
};

TEST_F(ImageDownloaderTest, ViewsShowTheirPlaceholderAndThenShareOneDownload) {
    const auto button = make<Button>();
    view->setImageWithURL(url("金币 1.png"), placeholder);
    button->setImageWithURL(url("金币 1.png"), ControlState::Selected);
    button->setBackgroundImageWithURL(url("金币 1.png"));
    EXPECT_EQ(view->image(), placeholder);

    settle();
    EXPECT_EQ(downloads(), 1u);
    EXPECT_EQ(view->image()->size(), (Size{96, 64}));
    EXPECT_EQ(button->currentBackgroundImage(), view->image());
    // The button's picture was set for the selected state, so it stays out of sight until the
    // button is selected.
    EXPECT_FALSE(button->currentImage());
    button->setSelected(true);
    EXPECT_EQ(button->currentImage(), view->image());
}

TEST_F(ImageDownloaderTest, ALateImageNeverReplacesWhatAViewWasGivenSince) {
    server.inject("/images/skin/slow", Fault::stall());
    const auto local = make<ImageView>();
    const auto button = make<Button>();
    // The third view has no owner after this loop, so its download may finish when the view is
    // gone.
    for (const auto& each : {view, local, make<ImageView>()}) each->setImageWithURL(url("slow"));
    button->setImageWithURL(url("slow"));
    button->setBackgroundImageWithURL(url("slow"));
    // The slow request has to be under way before the views get something else, or there would be
    // no late image to ignore.
    awaitRequest("/images/skin/slow");

    view->setImageWithURL(url("fast"));
    local->setImage(placeholder);
    button->setImage(nullptr);
    button->setBackgroundImage(placeholder);
    // The fast picture arrives while the slow one is still held back, which fixes the order in
    // which they finish.
    ASSERT_TRUE(runloop::runUntil([&] { return view->image() != nullptr; }));
    server.release();
    settle();

    EXPECT_EQ(view->imageName(), url("fast"));
    EXPECT_EQ(local->image(), placeholder);
    EXPECT_THAT(button->imageNames(), testing::ElementsAre(placeholder->name()));
    // The slow picture was not shown, but its download still counts and is kept for later.
    EXPECT_TRUE(isInMemory("slow"));
}

TEST_F(ImageDownloaderTest, AFailureKeepsThePlaceholderAndIsNotRemembered) {
    // The body is a valid picture, so the status of 404 alone has to make this a failure.
    const auto errorPicture = [&] {
        auto response = sandbox::Response::bytes(placeholder->pngData(), "image/png");
        response.status = 404;
        return Fault::answer(response);
    };
    const auto localFile = bundlePath() / "KXJOYSDK.bundle/loading@2x.png";
    // The first three cases share one address, so a remembered failure would keep the next from
    // being tried. The last names a picture that exists, but file addresses are not loaded.
    const std::pair<std::string, Fault> cases[] = {
        {url("a"), errorPicture()},           {url("a"), Fault::notJson()},
        {url("a"), Fault::cutMidBody()},      {"", {}},
        {"file://" + localFile.string(), {}},
    };
    for (const auto& [address, fault] : cases) {
        server.inject("*", fault);
        view->setImageWithURL(address, placeholder);
        settle();
        EXPECT_EQ(view->image(), placeholder) << address;
    }
    EXPECT_FALSE(fs::exists(cache));
    EXPECT_EQ(load("a"), url("a"));
}

TEST_F(ImageDownloaderTest, MemoryDropsTheLongestUnusedWhichThenComesFromDisk) {
    ImageDownloader::shared().setMemoryLimit(2 * kImageBytes);
    // Loading "a" again makes "b" the longest unused, so "c" pushes "b" out of the two places. The
    // last picture must not displace "a" or "c".
    for (const char* name : {"a", "b", "a", "c", "../open-service.png"}) ASSERT_EQ(load(name), url(name));
    EXPECT_TRUE(isInMemory("a"));
    EXPECT_TRUE(isInMemory("c"));
    EXPECT_FALSE(isInMemory("b"));

    // Finishes the load that the check for "b" began. Four names were requested and four downloads
    // made, so "b" came back from disk.
    settle();
    EXPECT_EQ(view->imageName(), url("b"));
    EXPECT_EQ(downloads(), 4u);
}

TEST_F(ImageDownloaderTest, OldAndDamagedFilesAreNotUsed) {
    const auto age = [](const fs::path& file) {
        // Eight days is past the age at which a cached file is still used.
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::days(8));
    };
    files::writeAtomically(cache / "forgotten", "from an earlier launch");
    age(cache / "forgotten");
    ImageDownloader::shared().setMemoryLimit(0);
    load("a");
    // The first load clears away the old file. It must be gone, since the next line takes the
    // first file it finds to be the picture of "a".
    ASSERT_FALSE(fs::exists(cache / "forgotten"));
    const fs::path file = *fs::directory_iterator(cache);

    age(file);
    EXPECT_EQ(load("a"), url("a"));
    // The aged file and the damaged one cost a download each, on top of the first. The fourth load
    // finds a good file again, which makes 3.
    files::writeAtomically(file, "damaged");
    EXPECT_EQ(load("a"), url("a"));
    EXPECT_EQ(load("a"), url("a"));
    EXPECT_EQ(downloads(), 3u);
}

TEST_F(ImageDownloaderTest, ACachedFileIsReadAsStoredFilesAre) {
    ImageDownloader::shared().setMemoryLimit(0);
    load("a");
    const fs::path file = *fs::directory_iterator(cache);
    // The link will point to a good picture, so being a link is the reason to refuse it.
    const auto elsewhere = cache.parent_path() / "elsewhere.png";
    fs::copy_file(file, elsewhere);
    const struct {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"a link to an image", [&] { fs::create_symlink(elsewhere, file); }},
        {"a pipe, which nothing writes", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a file past the largest download",
         [&] {
             ASSERT_TRUE(files::writeAtomically(file, "x"));
             fs::resize_file(file, (16 << 20) + 1);
         }},
    };
    auto downloaded = downloads();
    for (const auto& [name, plant] : cases) {
        SCOPED_TRACE(name);
        // A link or pipe cannot be made where a file exists, and the load before this has stored
        // one there.
        fs::remove(file);
        plant();
        EXPECT_EQ(load("a"), url("a"));
        EXPECT_EQ(downloads(), ++downloaded) << "downloaded again";
        // symlink_status looks at the entry itself; following a link would report the regular file
        // behind it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "and stored in its place";
    }
}

}  // namespace
}  // namespace os::ui
