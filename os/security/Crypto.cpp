#include "os/security/Crypto.h"

// MD5's own call skips the provider machinery, which costs a request more than the digest itself.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>

#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "os/foundation/Process.h"
#include "os/foundation/Text.h"

namespace os::security {
namespace {

constexpr size_t kDesKeyLength = 24;
constexpr size_t kDesBlockLength = 8;
constexpr size_t kMaxInput = INT_MAX / 2;  // OpenSSL counts in int

const unsigned char* input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> tripleDes(std::string_view bytes, std::string_view key, std::string_view iv,
                                     bool encrypt) {
    if (key.size() < kDesKeyLength || iv.size() != kDesBlockLength || bytes.size() > kMaxInput)
        return std::nullopt;
    startOpenSsl();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    std::string result(bytes.size() + kDesBlockLength, '\0');
    int body = 0, tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, input(key), input(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), output(result), &body, input(bytes),
                          static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), output(result) + body, &tail)) {
        return std::nullopt;
    }
    result.resize(body + tail);
    return result;
}

std::string randomBytes(int count) {
    startOpenSsl();
    std::string bytes(count, '\0');
    if (RAND_bytes(output(bytes), count) != 1) throw std::runtime_error("the random generator failed");
    return bytes;
}

}  // namespace

// The first start decides whether OpenSSL tears itself down at exit. It would, from an exit handler that
// another thread may have registered a moment before the process began to exit, ahead of the one that
// stops the workers: a worker starting the network then used what the handler freed.
void startOpenSsl() {
    static std::once_flag once;
    std::call_once(once,
                   [] { OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG | OPENSSL_INIT_NO_ATEXIT, nullptr); });
}

std::string md5(std::string_view bytes) {
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    MD5(input(bytes), bytes.size(), output(digest));
    return digest;
}

std::string md5Hex(std::string_view bytes) {
    return text::hex(md5(bytes));
}

std::optional<std::string> tripleDesEncrypt(std::string_view plain, std::string_view key,
                                            std::string_view iv) {
    return tripleDes(plain, key, iv, true);
}

std::optional<std::string> tripleDesDecrypt(std::string_view cipher, std::string_view key,
                                            std::string_view iv) {
    return tripleDes(cipher, key, iv, false);
}

std::string base64Encode(std::string_view bytes) {
    if (bytes.size() > kMaxInput) throw std::length_error("too much to encode as Base64");
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(output(text), input(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.empty()) return "";
    if (text.size() % 4 != 0 || text.size() > kMaxInput) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(output(bytes), input(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    bytes.resize(bytes.size() - text.ends_with("=") - text.ends_with("=="));
    // OpenSSL lets white space and misplaced padding through.
    if (base64Encode(bytes) != text) return std::nullopt;
    return bytes;
}

uint32_t randomNumber() {
    // Drawn from the generator in batches, since a call into it costs more than the number; a forked
    // process draws its own.
    constexpr size_t kBatch = 256;
    struct Batch {
        std::array<uint32_t, kBatch> numbers;
        size_t used;
        uint64_t generation;
    };
    thread_local Batch batch{{}, kBatch, 0};
    const auto generation = process::forkGeneration();
    if (batch.used == batch.numbers.size() || batch.generation != generation) {
        const auto bytes = randomBytes(sizeof batch.numbers);
        std::memcpy(batch.numbers.data(), bytes.data(), bytes.size());
        batch.used = 0;
        batch.generation = generation;
    }
    return batch.numbers[batch.used++];
}

std::string randomUuid() {
    auto bytes = randomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    return uuidText(bytes);
}

std::string uuidText(std::string_view bytes) {
    auto uuid = text::uppercase(text::hex(bytes));
    for (const size_t at : {8, 13, 18, 23}) uuid.insert(at, "-");
    return uuid;
}

}  // namespace os::security
