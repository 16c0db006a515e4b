#include <span>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVNetworkManager.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"
#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "libKXMVNimbChannel/libKXMVNimbChannel.h"
#include "os/device/Device.h"
#include "os/dispatch/RunLoop.h"
#include "os/net/HttpClient.h"
#include "os/net/Reachability.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/Unreachable.h"

namespace kx::test {
namespace {

using sandbox::Fault;
using sandbox::Response;
using testing::ElementsAre;
using testing::IsEmpty;

enum class Form { get, post, encrypted };

struct Sender {
    const char* name;
    bool props;
    Form form;
    void (*send)(const std::string&, const os::Json&, RequestLayer::Success, RequestLayer::Failure);
};

void PrintTo(const Sender& sender, std::ostream* out) {
    *out << sender.name;
}

const Sender kSenders[] = {
    {"CoreGet", false, Form::get, SKXMVNetworkManager::getWithURL},
    {"CorePost", false, Form::post, SKXMVNetworkManager::PostWithURL},
    {"CoreEncrypted", false, Form::encrypted, SKXMVNetworkManager::cryptPostWithURL},
    {"PropsGet", true, Form::get, KXMVNetworkManager::getWithURL},
    {"PropsPost", true, Form::post, KXMVNetworkManager::PostWithURL},
    {"PropsEncrypted", true, Form::encrypted, KXMVNetworkManager::cryptPostWithURL},
};

os::Json succeeded(os::Json answer) {
    return os::Json::object({{"success", std::move(answer)}});
}

os::Json failed(os::Json text) {
    return os::Json::object({{"failure", std::move(text)}});
}

class RequestLayers : public SandboxTest, public testing::WithParamInterface<Sender> {
protected:
    RequestLayers() { server.route("/echo*", Response::success()); }

    Form form() const { return GetParam().form; }

    void start(const std::string& url, const os::Json& params = {}) {
        GetParam().send(
            url, params, [this](const os::Json& answer) { record(succeeded(answer)); },
            [this](const auto& text) { record(failed(text ? os::Json(*text) : os::Json())); });
    }

    std::vector<os::Json> takeCallbacks() {
        return callbacks_.with([](auto& callbacks) { return std::exchange(callbacks, {}); });
    }

    std::vector<os::Json> callbacksFor(const std::string& url, const os::Json& params = {}) {
        start(url, params);
        settle();
        return takeCallbacks();
    }

    sandbox::Request received(const os::Json& params = {}) {
        callbacksFor(server.url("/echo"), params);
        return lastRequest();
    }

private:
    void record(os::Json callback) {
        EXPECT_EQ(os::dispatch::mainQueue().isCurrent(), form() == Form::get);
        EXPECT_EQ(os::net::HttpClient::callbackQueue().isCurrent(), form() != Form::get);
        callbacks_.with([&](auto& callbacks) { callbacks.push_back(std::move(callback)); });
    }

    os::Guarded<std::vector<os::Json>> callbacks_;
};

INSTANTIATE_TEST_SUITE_P(, RequestLayers, testing::ValuesIn(kSenders), testing::PrintToStringParamName());

TEST_P(RequestLayers, SendsTheHeadersOfItsForm) {
    KXPropsSDK::sharedInstance().props_initDatasWithDevicesInfo("device-at-launch", "77");
    received();
    os::device::update([](auto& device) { device.machine = "another-machine"; });
    const auto request = received();

    sandbox::Headers expected;
    if (form() == Form::post) expected = {{"Content-Type", "application/x-www-form-urlencoded"}};
    if (form() == Form::encrypted) {
        expected = {{"Content-Type", "application/json"}};
    } else {
        const bool props = GetParam().props;
        expected.insert(expected.end(),
                        {{"gameId", setting("game_id")},
                         {"platformId", props ? "77" : libKXMVNimbChannel::sharedInstance().platformId()},
                         {"packageName", kBundleIdentifier},
                         {"osType", "2"},
                         {"deviceName", "another-machine"},
                         {"sdkVersion", "2.4.3"},
                         {"devicesInfo", props ? "device-at-launch" : SKXMVUUID::uuidForDevice()}});
    }
    if (form() != Form::get) expected.emplace_back("Content-Length", std::to_string(request.body.size()));

    auto headers = request.headers;
    std::erase_if(headers, [](const auto& h) { return h.first == "Host" || h.first.starts_with("Accept"); });
    EXPECT_EQ(headers, expected);
    EXPECT_EQ(request.method, form() == Form::get ? "GET" : "POST");
}

TEST_P(RequestLayers, FieldsArriveUnchanged) {
    const auto request = received({{"a&b", "1&2=3+4 五%41#"}, {"level", 12}});
    if (form() != Form::encrypted) {
        EXPECT_EQ(request.fields, (sandbox::Fields{{"a&b", "1&2=3+4 五%41#"}, {"level", "12"}}));
    } else if (GetParam().props) {
        EXPECT_EQ(request.decryptedBody, R"({"a&b":"1&2=3+4 五%41#","level":12})");
    } else {
        EXPECT_EQ(request.decryptedBody, "{\n  \"a&b\": \"1&2=3+4 五%41#\",\n  \"level\": 12\n}");
    }
}

TEST_P(RequestLayers, SendsNothingForNoFields) {
    for (const auto& none : {os::Json(), os::Json::object()}) {
        const auto request = received(none);
        EXPECT_EQ(request.target, "/echo");
        if (form() == Form::post) {
            EXPECT_EQ(request.header("Content-Length"), "0");
        } else if (form() == Form::encrypted) {
            EXPECT_EQ(request.decryptedBody, "{}");
        }
    }
}

TEST_P(RequestLayers, EveryAnswerGivesOneCallback) {
    const auto busy = Response::refusal("忙", "503");
    const std::tuple<const char*, Fault, os::Json> cases[] = {
        {"500 without a body", Fault::status(500), failed("服务器异常！")},
        {"401 without a body", Fault::status(401), failed(nullptr)},
        {"404 without a body", Fault::status(404), failed("网络请求发生未知错误，请稍后再试！")},
        {"500 with a body", Fault::answer({500, {}, busy.body}), succeeded(os::parseJson(busy.body))},
        {"200 without a body", Fault::status(200), succeeded(nullptr)},
        {"not JSON", Fault::notJson(), succeeded(nullptr)},
        {"an array", Fault::answer(Response::json({400, 1})), succeeded({400, 1})},
        {"cut mid-body", Fault::cutMidBody(), failed("连接丢失，请稍后重试！")},
        {"dropped", Fault::drop(), failed("连接丢失，请稍后重试！")},
        {"oversized", Fault::oversized(), failed("服务器返回的数据过大！")},
        {"large", Fault::answer(Response::json(os::Json(std::vector<os::Json>(1 << 20)))),
         failed("服务器返回的数据过大！")},
        {"redirected to another origin", Fault::answer(Response::redirect(server.paymentUrl("/echo"))),
         failed("服务器把请求转到了别处，已拒绝！")},
        {"redirected in a loop", Fault::answer(Response::redirect("/echo")), failed("重定向次数过多！")},
        // The sandbox adds a Content-Length of its own.
        {"two lengths", Fault::answer({200, {{"Content-Length", "900"}}, "{}"}),
         failed("服务器返回的数据有误！")},
        {"broken gzip", Fault::answer({200, {{"Content-Encoding", "gzip"}}, "{}"}),
         failed("无法解码服务器返回的数据！")},
    };
    for (const auto& [name, fault, callback] : cases) {
        server.inject("/echo", fault);
        EXPECT_THAT(callbacksFor(server.url("/echo")), ElementsAre(callback)) << name;
        GetParam().send(server.url("/echo"), {}, {}, {});
        settle();
    }
    advance(60s);
    EXPECT_THAT(takeCallbacks(), IsEmpty());
    EXPECT_THAT(hudMessages(), IsEmpty());
}

TEST_P(RequestLayers, CapsEachRoutesAnswerAtWhatTheRouteNeeds) {
    // Small objects cost the most once parsed: eight bytes each here.
    const auto answerOf = [](size_t bytes) {
        return Response::json({{"code", 200}, {"data", std::vector<os::Json>(bytes / 8, {{"a", 1}})}});
    };
    struct Case {
        const char* path;
        size_t bytes;
        bool fits;
    };
    const Case core[] = {
        {"/login/index", 12 << 10, true},
        {"/login/index", 20 << 10, false},
        {"/api/v1/menu/imgUrl/findMenuImg/1001/1", 250 << 10, true},
        {"/api/v1/menu/imgUrl/findMenuImg/1001/1", 270 << 10, false},
    };
    const Case props[] = {
        {"/boot/level", 60 << 10, true},
        {"/boot/level", 70 << 10, false},
        {"/newmenu/index", 900 << 10, true},
        {"/newmenu/index", 1100 << 10, false},
        {"/api/v1/question/list", 200 << 10, true},
        {"/api/v1/question/answer/select/2", 200 << 10, true},
        {"/api/v1/question/answer/select/2", 270 << 10, false},
    };
    for (const auto& [path, bytes, fits] : GetParam().props ? std::span<const Case>(props) : std::span<const Case>(core)) {
        server.route(path, answerOf(bytes));
        const auto callbacks = callbacksFor(server.url(path));
        ASSERT_EQ(callbacks.size(), 1U) << path;
        if (fits) {
            EXPECT_EQ(os::field(os::field(callbacks[0], "success"), "data").size(), bytes / 8) << path;
        } else {
            EXPECT_EQ(callbacks[0], failed("服务器返回的数据过大！")) << path << " " << bytes;
        }
    }
}

TEST_P(RequestLayers, NamesWhyTheServerWasNotReached) {
    const ReservedPort closed;
    const auto unknown = "http://" + unknownHost() + "/";
    setenv("no_proxy", "*", 1);
    const std::tuple<std::string, bool, const char*> cases[] = {
        {closed.url(), true, "服务器连接失败！"},
        {closed.url(), false, "服务器连接失败！"},
        {unknown, true, "未能找到指定的服务器！"},
        {unknown, false, "互联网连接似乎是离线！"},
        {"/init", true, "不支持的URL！"},
        {"file:///etc/hostname", true, "不支持的URL！"},
        {"https" + server.url("/echo").substr(4), true, "操作无法完成！"},
    };
    for (const auto& [url, online, text] : cases) {
        os::net::Reachability::shared().setReachable(online);
        EXPECT_THAT(callbacksFor(url), ElementsAre(failed(text))) << url;
    }
}

TEST_P(RequestLayers, GivesUpOnASlowAnswerAtItsTimeOut) {
    for (const auto& fault : {Fault::stall(), Fault::drip()}) {
        server.clearRequests();
        server.inject("/echo", fault);
        start(server.url("/echo"));
        awaitRequest("/echo");

        clock.advance((GetParam().props ? 10s : 3s) - 1ms);
        EXPECT_THAT(takeCallbacks(), IsEmpty());
        clock.advance(1ms);
        server.release();
        settle();
        EXPECT_THAT(takeCallbacks(), ElementsAre(failed("网络请求超时，请稍后重试！")));
    }
}

TEST_P(RequestLayers, OnlyAPostShowsARefusal) {
    for (const auto& refusal : {Response::refusal("数字", 400), Response::refusal("文本", "400"),
                                Response::refusal("其他", "401")}) {
        server.route("/echo", refusal);
        EXPECT_THAT(callbacksFor(server.url("/echo")), ElementsAre(succeeded(os::parseJson(refusal.body))));
    }
    using Texts = std::vector<std::string>;
    EXPECT_EQ(hudMessages(), (form() == Form::get ? Texts{} : Texts{"数字", "文本"}));
}

using OneRequest = SandboxTest;

TEST_F(OneRequest, AGetEncodesItsAddressOnce) {
    SKXMVNetworkManager::getWithURL(server.url("/礼 包?order_id=a%26b&rate=5%#1"), {{"more", "x"}}, {}, {});
    settle();
    EXPECT_EQ(lastRequest().path, "/礼 包");
    EXPECT_EQ(lastRequest().fields, (sandbox::Fields{{"order_id", "a&b"}, {"rate", "5%#1"}, {"more", "x"}}));
}

TEST_F(OneRequest, AGetLetsGoOfBothCallbacksOnTheMainQueue) {
    // What a callback holds, such as a payment sheet with its web page, may only go on the main thread.
    struct Held {
        explicit Held(std::atomic<int>& offMain) : offMain(&offMain) {}
        Held(const Held&) = default;
        Held(Held&& other) noexcept : offMain(std::exchange(other.offMain, nullptr)) {}
        ~Held() {
            if (offMain && !os::dispatch::isMainThread()) ++*offMain;
        }
        std::atomic<int>* offMain;
    };
    std::atomic<int> offMain = 0;
    for (const auto* path : {"/echo", "/nowhere"}) {
        SKXMVNetworkManager::getWithURL(
            server.url(path), {}, [held = Held(offMain)](const auto&) {},
            [held = Held(offMain)](const auto&) {});
        settle();
    }
    EXPECT_EQ(offMain, 0);
}

TEST_F(OneRequest, AnUnusableKeyFailsTheEncryptedPostUnsent) {
    configure({{"des_key", "too-short"}});
    std::vector<std::optional<std::string>> failures;
    KXMVNetworkManager::cryptPostWithURL(
        server.url("/echo"), {}, [](const auto&) { ADD_FAILURE(); },
        [&](const auto& text) {
            EXPECT_TRUE(os::net::HttpClient::callbackQueue().isCurrent());
            failures.push_back(text);
        });
    settle();
    EXPECT_THAT(failures, ElementsAre("操作无法完成！"));
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(logLines(),
                ElementsAre(AllOf(testing::HasSubstr("des_key"), Not(testing::HasSubstr("too-short")))));
}

TEST(PropsRequestLayer, BackgroundRequestsAreQuiet) {
    using Method = os::net::HttpRequest::Method;
    const std::tuple<std::string, bool, bool> cases[] = {
        {"/report/online", true, true},
        {"/api/v1/shop/giftlist?id=1", true, true},
        {"/boot/redlist", true, false},
        {"/shop/coins", false, false},
        {"/shop/loopgift", false, false},
        {"/neworder/index?" + KXMVNetworkManager::dealWithParam({{"from", "/shop/index"}}), true, true},
    };
    for (const auto& [path, asGet, asPost] : cases) {
        EXPECT_EQ(KXMVNetworkManager::isQuiet(Method::get, "http://game" + path), asGet) << path;
        EXPECT_EQ(KXMVNetworkManager::isQuiet(Method::post, "http://game" + path), asPost) << path;
    }
}

}  // namespace
}  // namespace kx::test
