// Decodes arbitrary texts as Base64, as keychain items and encrypted answers bring them.

#include "fuzz/Require.h"
#include "os/security/Crypto.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto bytes = os::security::base64Decode(input))
        require(os::security::base64Encode(*bytes) == input, "only the one text of some bytes decodes");
    require(os::security::base64Decode(os::security::base64Encode(input)) == input, "encoded bytes decode");
    return 0;
}
