// Reads arbitrary order answers.

#include "fuzz/CoreAnswer.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = fuzz::answerOf(data, size);
    const auto read = kx::readOrder(answer);
    require(read.orderId.size() <= 128, "an order id is bounded");
    if (read.payable) {
        require(kx::isAccepted(answer) && fuzz::isId(read.orderId),
                "only an accepted order with an id is paid");
        require(read.failureText.empty(), "a payable order shows nothing");
    } else if (kx::isAccepted(answer)) {
        // A refusal shows the server's msg as it stands, even a blank one; an accepted answer
        // without an order id has no msg of its own to show.
        require(!read.failureText.empty(), "an accepted order that cannot be paid says so");
    }
    return 0;
}
