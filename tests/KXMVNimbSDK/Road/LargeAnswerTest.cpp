#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SkinFiles.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/KXMVUpdateImageManager.h"
#include "libKXMVNimbChannel/libKXMVNimbChannel.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/ui/Driver.h"
#include "tests/KXMVNimbSDK/Road/RoadTest.h"
#include "tests/support/Hostile.h"

namespace kx::test {
namespace {

using sandbox::Response;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr size_t kFloodBytes = 15 << 20;
constexpr char kSkinList[] = "/api/v1/menu/imgUrl/findMenuImg/*";
using Send = decltype(&SKXMVNetworkManager::getWithURL);

/// An accepted answer whose data is 15 MiB of the smallest objects, which cost the most once parsed.
Response flood() {
    constexpr std::string_view kObject = R"({"a":1},)";
    std::string body = R"({"code":200,"msg":"","data":[)";
    body.reserve(kFloodBytes + 64);
    while (body.size() < kFloodBytes) body += kObject;
    body.back() = ']';
    return Response::bytes(body + "}", "application/json");
}

class LargeAnswers : public RoadTest {
protected:
    LargeAnswers() {
        // The sandbox would keep each answer parsed beside the requests it records.
        server.setRecording(false);
        server.route("/login/index", flood());
        server.route(kSkinList, flood());
    }

    /// A failure's text, or "parsed".
    std::vector<std::string> callbacks(Send send, const std::string& url) {
        os::Guarded<std::vector<std::string>> got;
        send(
            url, os::Json::object(), [&](const os::Json&) { got.with([](auto& all) { all.push_back("parsed"); }); },
            [&](const auto& text) { got.with([&](auto& all) { all.push_back(text.value_or("")); }); });
        settle();
        return got.get();
    }
};

TEST_F(LargeAnswers, TheLoginAndTheSkinListStopAtTheirCapAndKeepNothing) {
    const std::pair<Send, std::string> requests[] = {
            {SKXMVNetworkManager::PostWithURL, libKXMVNimbChannel::sharedInstance().loginUrl()},
            {SKXMVNetworkManager::getWithURL, server.url("/api/v1/menu/imgUrl/findMenuImg/1001/1")},
        };
    // Connections, handles and threads that any first request sets up.
    server.route("/echo", Response::success());
    callbacks(SKXMVNetworkManager::getWithURL, server.url("/echo"));
    const auto heldBefore = heapBytesInUse();

    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const auto& [send, url] : requests) {
            const auto before = server.traffic();
            EXPECT_THAT(callbacks(send, url), ElementsAre("服务器返回的数据过大！")) << url;
            // The client hung up: the connection ends, with most of the answer never sent. Besides the
            // cap, at most 256 KiB, the sockets' buffers took a few MiB.
            ASSERT_TRUE(os::runloop::runUntil(
                [&] { return server.traffic().connectionsEnded > before.connectionsEnded; }));
            EXPECT_LT(server.traffic().bytesWritten - before.bytesWritten, kFloodBytes / 2) << url;
        }
    }
    // Two of each, parsed and kept, would be a gigabyte.
    EXPECT_LT(heapBytesInUse(), heldBefore + (4 << 20));
}

TEST_F(LargeAnswers, ChangeNothingThatTheGameOrThePlayerSees) {
    const auto documents = os::foundation::Bundle::main().documentsPath();
    ASSERT_TRUE(os::files::writeAtomically(documents / "v1__img_luck.png", "old"));
    launch();
    for (int attempt = 0; attempt < 2; ++attempt) {
        advance(3s);
        core.kxmv_nimbLoginStart();
        KXMVUpdateImageManager::shareInstance().updateSourceImages("1");
        EXPECT_THAT(heard(), IsEmpty());
    }
    EXPECT_THAT(os::ui::driver::texts(), IsEmpty());
    EXPECT_TRUE(core.loginResponse().is_null());
    EXPECT_EQ(core.super_user_id(), "");
    EXPECT_THAT(hudMessages(), IsEmpty());
    EXPECT_THAT(skins::allFiles(), ElementsAre(testing::Key("img_luck")));
}

}  // namespace
}  // namespace kx::test
