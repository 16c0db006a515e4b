/*
 * Checks the digest, cipher, Base64 and UUID helpers against fixed results, so a mistake shared by
 * an encoder and its decoder still shows. The cipher cases take text through encryption and Base64
 * and back. A refusal is a result that tests as false.
 */
#include "os/security/Crypto.h"

#include <gmock/gmock.h>

namespace os::security {
namespace {

// 32 characters, more than the 24 bytes triple DES uses, so a longer key has to be accepted.
constexpr char kKey[] = "0123456789abcdeffedcba9876543210";
constexpr char kIv[] = "20240101";

TEST(Crypto, Md5MatchesRfc1321) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(md5Hex(text), digest) << text;
}

// The expected texts come from Java's "DESede/CBC/PKCS5Padding", which shares no code with OpenSSL.
TEST(Crypto, TripleDesMatchesAnIndependentImplementation) {
    // PKCS5 padding adds 1 to 8 bytes: 7 characters fill one 8-byte block, while 8 characters grow
    // to 16 bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"", "CMmI7+SkQ8U="},
        {"1234567", "eCyXwczJ2E4="},
        {"12345678", "waly2OfmgXVw/c7ZZPfzhQ=="},
        {R"({"gameId":"区服"})", "0ztqwE1LhnMb0WAqGeInB7JxPpDMZqZq"},
    };
    for (const auto& [plain, cipher] : cases) {
        EXPECT_EQ(base64Encode(tripleDesEncrypt(plain, kKey, kIv).value()), cipher);
        EXPECT_EQ(tripleDesDecrypt(base64Decode(cipher).value(), kKey, kIv), plain);
    }
}

TEST(Crypto, TripleDesRefusesBadKeysAndBadCiphers) {
    EXPECT_FALSE(tripleDesEncrypt("text", std::string(23, 'k'), kIv));
    EXPECT_FALSE(tripleDesEncrypt("text", kKey, ""));
    const auto cipher = tripleDesEncrypt("text", kKey, kIv).value();
    EXPECT_FALSE(tripleDesDecrypt(cipher.substr(1), kKey, kIv));
    // CBC has no checksum, so malformed padding is what gives away a wrong key of the right
    // length.
    EXPECT_FALSE(tripleDesDecrypt(cipher, std::string(24, 'k'), kIv));
}

TEST(Crypto, Base64MatchesRfc4648AndIsStrict) {
    // The last case needs both symbols of the standard alphabet: its 24 bits split into 62, 63,
    // 63, 62, which is "+//+".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    for (const auto* bad : {"Zg", "Z=g=", "====", "Zm9*", "    ", "Zg==Zg=="})
        EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(Crypto, RandomUuidsAreVersion4AndDiffer) {
    const auto uuid = randomUuid();
    // The fixed 4 is the version, and 8, 9, A or B carries the variant bits. Letters must be upper
    // case.
    EXPECT_THAT(uuid,
                testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    EXPECT_NE(randomUuid(), uuid);
}

}  // namespace
}  // namespace os::security
