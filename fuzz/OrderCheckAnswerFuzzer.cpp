// Reads arbitrary order-check answers.

#include "fuzz/CoreAnswer.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = fuzz::answerOf(data, size);
    const auto paid = kx::readOrderCheck(answer);
    // The result has three states: empty without a code, true on an acceptance and false on any
    // other code, so silence is not a refusal.
    require(paid.has_value() == !os::field(answer, "code").is_null(),
            "an answer without a code says nothing");
    require(!paid || *paid == kx::isAccepted(answer), "an order is paid on an acceptance only");
    return 0;
}
