// Reads arbitrary server-entry answers.

#include "fuzz/CoreAnswer.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = fuzz::answerOf(data, size);
    const auto read = kx::readEntry(answer);
    require(read.accepted == kx::isAccepted(answer), "the player enters on an acceptance only");
    // A refusal passes with or without a message; only an acceptance that comes together with a
    // text ends the run.
    require(!read.accepted || read.message.empty(), "an acceptance shows nothing");
    return 0;
}
