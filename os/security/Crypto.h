#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Digests, ciphers and randomness. Bytes travel in std::string.
namespace os::security {

/// Starts the TLS library once, before whatever first uses it (the network's own library included). It
/// is left standing at exit: a task that a worker still runs as the process ends may be using it.
void startOpenSsl();

/// The 16 digest bytes.
std::string md5(std::string_view bytes);
/// The digest as 32 lower-case hexadecimal characters.
std::string md5Hex(std::string_view bytes);

/// Three-key Triple DES in CBC mode with PKCS#7 padding, keyed with the first 24 bytes of `key`.
/// Nothing when the key is shorter, the vector is not 8 bytes long, or the padding is wrong.
std::optional<std::string> tripleDesEncrypt(std::string_view plain, std::string_view key,
                                            std::string_view iv);
std::optional<std::string> tripleDesDecrypt(std::string_view cipher, std::string_view key,
                                            std::string_view iv);

/// The standard alphabet, padded, without line breaks.
std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

/// From the cryptographic generator.
uint32_t randomNumber();
/// A version 4 UUID in upper case.
std::string randomUuid();
/// 16 bytes as upper-case hexadecimal in groups of 8, 4, 4, 4 and 12.
std::string uuidText(std::string_view bytes);

}  // namespace os::security
