// Reads arbitrary platform-login answers.

#include "fuzz/CoreAnswer.h"
#include "os/foundation/Text.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = fuzz::answerOf(data, size);
    const auto read = kx::readLogin(answer);
    require(read.accepted == kx::isAccepted(answer), "a login is accepted by its code");
    // Even an accepted login may lack a user id, and nothing is then asked of its token.
    if (!read.superUserId) return 0;
    require(read.accepted, "a refused login names no user");
    require(fuzz::isId(*read.superUserId), "a user id is an id");
    // The length counts code points, not bytes: two characters of three bytes each count as two.
    require(!os::isBlank(read.token) && os::text::codePoints(read.token).size() >= 6,
            "a login has a token of six characters");
    return 0;
}
