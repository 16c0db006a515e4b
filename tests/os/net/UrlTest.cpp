#include <gtest/gtest.h>

#include "os/net/Url.h"

namespace os::net {
namespace {

TEST(Url, NamesTheSiteThatWouldBeContacted) {
    const struct {
        const char *text, *host, *origin;
        int port;
        bool http, loopback;
    } cases[] = {
        {"HTTPS://Pay.Example.com/a?b#c", "pay.example.com", "https://pay.example.com", 443, true, false},
        {"http://example.com:80", "example.com", "http://example.com", 80, true, false},
        {"http://127.0.0.9:8080?x=/y", "127.0.0.9", "http://127.0.0.9:8080", 8080, true, true},
        {"ws://[::1]:9999/webSocket", "::1", "ws://[::1]:9999", 9999, false, true},
        {"http://[::1]/", "::1", "http://[::1]", 80, true, true},
        {"http://localhost:1@evil.test/", "evil.test", "http://evil.test", 80, true, false},
        {"http://evil.test#@localhost/", "evil.test", "http://evil.test", 80, true, false},
        {"http://127.0.0.1.evil.test/", "127.0.0.1.evil.test", "http://127.0.0.1.evil.test", 80, true, false},
        {"http://example.com:65616/", "example.com", "http://example.com:0", 0, true, false},
        {"weixin://wap/pay?x=http://a", "wap", "weixin://wap", 0, false, false},
        {"http:/example.com", "", "", 80, false, false},
        {"about:blank", "", "", 0, false, false},
        {"/init", "", "", 0, false, false},
        {"", "", "", 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Url url(c.text);
        EXPECT_EQ(url.text(), c.text);
        EXPECT_EQ(url.host(), c.host);
        EXPECT_EQ(url.origin(), c.origin);
        EXPECT_EQ(url.port(), c.port);
        EXPECT_EQ(url.isHttp(), c.http);
        EXPECT_EQ(url.isLoopback(), c.loopback);
    }
}

TEST(Url, ResolvesLinks) {
    const std::pair<const char*, const char*> cases[] = {
        {"g", "http://a/b/c/g"},
        {"./g/", "http://a/b/c/g/"},
        {"..", "http://a/b/"},
        {"../../../g", "http://a/g"},
        {"/g?x=../y", "http://a/g?x=../y"},
        {"//h/g", "http://h/g"},
        {"?y", "http://a/b/c/d?y"},
        {"#s", "http://a/b/c/d?q#s"},
        {"", "http://a/b/c/d?q"},
        {"g/h:i", "http://a/b/c/g/h:i"},
        {"alipay://alipayclient/?%7B%22a%22", "alipay://alipayclient/?%7B%22a%22"},
    };
    for (const auto& [link, target] : cases)
        EXPECT_EQ(Url("http://a/b/c/d?q#f").resolve(link).text(), target);
    EXPECT_EQ(Url("http://a").resolve("g").text(), "http://a/g");
}

TEST(Url, EncodingTwiceChangesNothing) {
    const auto encoded = Url::encode("http://a/礼 包?id=a%26b&rate=5%&x=%zz\r\n");
    EXPECT_EQ(encoded, "http://a/%E7%A4%BC%20%E5%8C%85?id=a%26b&rate=5%25&x=%25zz%0D%0A");
    EXPECT_EQ(Url::encode(encoded), encoded);
}

TEST(Url, DecodesQueryFields) {
    EXPECT_EQ(Url::parseQuery("b=1+%2B%26&&flag&a=x=y"),
              (Url::Fields{{"b", "1 +&"}, {"flag", ""}, {"a", "x=y"}}));
    const Url url("http://a/?id=1&id=2#other=3");
    EXPECT_EQ(url.queryValue("id"), "1");
    EXPECT_EQ(url.queryValue("other"), std::nullopt);
}

}  // namespace
}  // namespace os::net
