#include <openssl/ssl.h>

#include <thread>

#include "os/dispatch/RunLoop.h"
#include "os/foundation/Text.h"
#include "os/net/HttpClient.h"
#include "os/net/NetworkThread.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/Unreachable.h"

namespace os::net {
namespace {

using namespace std::chrono_literals;
using sandbox::Fault;
using sandbox::Response;
using testing::ElementsAre;
constexpr auto kPost = HttpRequest::Method::post;

class HttpClientTest : public kx::test::SandboxTest {
protected:
    HttpClientTest() { server.route("/page", {200, {{"Set-Cookie", "session=1"}}, "hello"}); }

    HttpResponse load(HttpRequest request) { return HttpClient::sendAndWait(std::move(request)); }
};

/// Offers one TLS handshake with a certificate that it signed itself.
void shakeHandsUntrusted(int listener) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    auto* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_server_method()),
                                                               SSL_CTX_free);
    const std::unique_ptr<SSL, void (*)(SSL*)> session(SSL_new(context.get()), SSL_free);
    EXPECT_EQ(SSL_use_cert_and_key(session.get(), certificate.get(), key.get(), nullptr, 1), 1);
    const int connection = accept(listener, nullptr, nullptr);
    SSL_set_fd(session.get(), connection);
    EXPECT_NE(SSL_accept(session.get()), 1) << "the client accepted the certificate";
    close(connection);
}

TEST_F(HttpClientTest, RefusesAnUntrustedCertificate) {
    const kx::test::ReservedPort port;
    ASSERT_EQ(listen(port.socket(), 1), 0);
    auto impostor = detail::startNetworkThread("impostor", [&] { shakeHandsUntrusted(port.socket()); });
    EXPECT_EQ(load({.url = port.url("https")}).error, Error::cannotComplete);
    impostor.join();
}

TEST_F(HttpClientTest, SendsWhatItIsGivenAndNoMore) {
    const kx::test::ReservedPort deadProxy;
    setenv("http_proxy", deadProxy.url().c_str(), 1);
    setenv("no_proxy", "example.test", 1);
    load({.url = server.url("/page")});

    const auto body = std::string(2 << 20, 'x') + '\0' + "end";
    const auto response =
        load({server.url("/page"), kPost, {{"empty", ""}, {"name", "a\r\nInjected: 1"}}, body});
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.header("set-cookie"), "session=1");

    const auto request = lastRequest();
    EXPECT_TRUE(request.body == body);
    EXPECT_EQ(request.header("empty"), "");
    EXPECT_EQ(request.header("name"), "aInjected: 1");
    for (const char* name : {"Injected", "Expect", "Cookie"})
        EXPECT_EQ(request.header(name), std::nullopt) << name;
}

TEST_F(HttpClientTest, FollowsRedirectsToHttpOnlyOrHandsThemBack) {
    server.route("/a/moved", Response::redirect("../page"));
    server.route("/app", Response::redirect("weixin://wap/pay?id=1"));
    server.route("/file", Response::redirect("file:///etc/hostname"));
    server.route("/loop", Response::redirect("/loop"));

    const auto followed = load({server.url("/a/moved"), kPost, {}, "body"});
    EXPECT_EQ(followed.body, "hello");
    EXPECT_EQ(followed.url, server.url("/page"));
    EXPECT_EQ(followed.header("Location"), std::nullopt);
    EXPECT_EQ(load({.url = server.url("/file")}).error, Error::unsupportedUrl);
    EXPECT_EQ(load({.url = server.url("/loop")}).error, Error::tooManyRedirects);

    const std::pair<const char*, std::optional<std::string>> targets[] = {
        {"/a/moved", server.url("/page")}, {"/app", "weixin://wap/pay?id=1"}, {"/page", std::nullopt}};
    for (const auto& [path, target] : targets)
        EXPECT_EQ(load({.url = server.url(path), .followRedirects = false}).redirectUrl(), target);
}

TEST_F(HttpClientTest, ApiRequestsFollowRedirectsOnlyWithinTheirOrigin) {
    server.route("/elsewhere", Response::redirect(server.paymentUrl("/page")));
    server.route("/upgrade",
                 Response::redirect(os::text::replaceAll(server.url("/page"), "http:", "https:")));
    server.route("/here", Response::redirect("/page"));
    struct Case {
        const char* path;
        HttpRequest::Method method;
        Error error;
    };
    const Case cases[] = {
        {"/elsewhere", kPost, Error::redirectRefused},
        {"/elsewhere", HttpRequest::Method::get, Error::redirectRefused},
        {"/upgrade", kPost, Error::redirectRefused},
        {"/here", kPost, Error::none},
    };
    for (const auto& [path, method, error] : cases) {
        SCOPED_TRACE(path);
        server.clearRequests();
        const auto response = load({.url = server.url(path),
                                    .method = method,
                                    .body = "device=secret",
                                    .sameOriginRedirectsOnly = true});
        EXPECT_EQ(response.error, error);
        EXPECT_EQ(server.requests().size(), error == Error::none ? 2u : 1u);
    }
    // Without the restriction, as for web pages, the other origin is reached.
    EXPECT_TRUE(load({.url = server.url("/elsewhere")}).ok());
}

TEST_F(HttpClientTest, BrokenAnswersFailAtOnceWithTheirOwnError) {
    server.route("/lengths", {200, {{"Content-Length", "900"}}, "short"});
    server.route("/gzip", {200, {{"Content-Encoding", "gzip"}}, "not compressed at all"});
    const std::pair<const char*, Error> cases[] = {{"/lengths", Error::badServerResponse},
                                                   {"/gzip", Error::cannotDecodeContentData}};
    for (const auto& [path, error] : cases) {
        std::optional<Error> received;
        HttpClient::send({.url = server.url(path)}, dispatch::mainQueue(),
                         [&](const auto& response) { received = response.error; });
        settle();  // on the manual clock no time-out can end it
        EXPECT_EQ(received, error) << path;
    }
}

// libcurl before 8.1.0 reads freed memory when a reused handle's answer starts with a folded line.
TEST_F(HttpClientTest, FoldedHeaderLinesJoinTheirHeaderAndCannotStartAnAnswer) {
    server.route("/folded", {200, {{"X-Note", "one\r\n\t two"}}, "folded"});
    server.route("/folded-first", {200, {{" X-Note", "one"}}, "folded"});
    for (int round = 0; round < 3; ++round) {
        const auto folded = load({.url = server.url("/folded")});
        EXPECT_EQ(folded.body, "folded");
        EXPECT_EQ(folded.header("X-Note"), "one two");
        // An answer whose head starts with a folded line is a broken one, not a crash.
        const auto foldedFirst = load({.url = server.url("/folded-first")});
        EXPECT_TRUE(foldedFirst.error != Error::none || foldedFirst.header(" X-Note") == std::nullopt);
    }
}

TEST_F(HttpClientTest, QueuesTransfersBeyondASmallPoolAndStartsThemInTurn) {
    constexpr size_t kFlood = 300;
    server.inject("/stalled", Fault::stall());
    size_t answered = 0;
    for (size_t i = 0; i < kFlood; ++i) {
        HttpClient::send({.url = server.url("/stalled"), .timeout = 5s}, dispatch::mainQueue(),
                         [&](const auto&) { ++answered; });
    }
    awaitRequest("/stalled");
    clock.advance(1s);
    const auto underWay = server.requests("/stalled").size();
    EXPECT_LE(underWay, 16u);

    // A queued transfer times out like any other, and the ones behind it get their turn.
    server.restore("/stalled");
    server.release();
    advance(10s);
    EXPECT_EQ(answered, kFlood);
    EXPECT_TRUE(load({.url = server.url("/page")}).ok());
}

TEST_F(HttpClientTest, RepeatsAGetButNeverAPostWhenAReusedConnectionDies) {
    for (const auto method : {HttpRequest::Method::get, kPost}) {
        load({.url = server.url("/page")});
        server.clearRequests();
        server.inject("/page", Fault::drop(), 1);
        EXPECT_EQ(load({server.url("/page"), method}).error,
                  method == kPost ? Error::connectionLost : Error::none);
        EXPECT_EQ(server.requests().size(), method == kPost ? 1u : 2u);
    }
}

TEST_F(HttpClientTest, CapsTheAnswerWhetherOrNotItsLengthIsAnnounced) {
    server.route("/announced", Response::bytes(std::string(2000, 'x')));
    server.inject("/endless", Fault::oversized());
    for (const char* path : {"/announced", "/endless"}) {
        const auto response = load({.url = server.url(path), .maxAnswerBytes = 1000});
        EXPECT_EQ(response.error, Error::answerTooLarge) << path;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpClientTest, ACancelledTransferCompletesOnceAndHoldsUpNoOther) {
    server.inject("/stalled", Fault::stall());
    std::vector<Error> errors;
    const auto task = HttpClient::send({.url = server.url("/stalled")}, dispatch::mainQueue(),
                                       [&](const auto& response) { errors.push_back(response.error); });
    awaitRequest("/stalled");
    EXPECT_TRUE(load({.url = server.url("/page")}).ok());

    task.cancel();
    task.cancel();
    server.release();
    advance(1h);
    EXPECT_THAT(errors, ElementsAre(Error::cancelled));
}

TEST_F(HttpClientTest, BlockedWorkersStillTimeOut) {
    constexpr size_t kEveryWorker = 4;
    server.inject("/stalled", Fault::stall());
    std::atomic<size_t> timedOut = 0;
    for (size_t i = 0; i < kEveryWorker; ++i) {
        dispatch::globalQueue().async([&] {
            timedOut += load({.url = server.url("/stalled"), .timeout = 5s}).error == Error::timedOut;
        });
    }
    awaitRequest("/stalled", kEveryWorker);
    dispatch::sleep(5s);  // moves the manual clock; `advance` would first wait for the workers
    settle();
    EXPECT_EQ(timedOut, kEveryWorker);
}

// Every test has a process of its own, so it is this one's exit status that tells.
TEST(HttpClientAtExit, LeavesTransfersUnderWayUncompleted) {
    static const auto& silent = *new kx::test::ReservedPort;
    ASSERT_EQ(listen(silent.socket(), 1), 0);
    HttpClient::send({.url = silent.url("https")}, HttpClient::callbackQueue(),
                     [](const auto&) { std::abort(); });
    EXPECT_GE(accept(silent.socket(), nullptr, nullptr), 0);
}

// Exit handlers run last to first, so this one runs after any that starting the network registered.
// A worker may still be using the TLS library as the process ends: it must not have been torn down.
TEST(HttpClientAtExit, LeavesTheTlsLibraryStanding) {
    std::atexit([] {
        if (OPENSSL_init_crypto(0, nullptr) != 1) std::_Exit(1);
    });
    const kx::test::ReservedPort closed;
    EXPECT_EQ(HttpClient::sendAndWait({.url = closed.url("https")}).error, Error::cannotConnect);
}

}  // namespace
}  // namespace os::net
