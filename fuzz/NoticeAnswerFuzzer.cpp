// Reads arbitrary answers to the age badge's notice.

#include "fuzz/CoreAnswer.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = fuzz::answerOf(data, size);
    require(kx::readNotice(answer).has_value() == kx::isAccepted(answer), "only an accepted notice is shown");
    return 0;
}
