// Reads arbitrary lists of server openings.

#include "fuzz/CoreAnswer.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = fuzz::answerOf(data, size);
    const auto read = kx::readOpenings(answer);
    require(read.has_value() == kx::isAccepted(answer), "only an accepted list is read");
    // An accepted answer may carry no rows at all, so null passes beside an array; an object or a
    // text there ends the run.
    if (read) require(read->rows.is_null() || read->rows.is_array(), "the rows are a list or nothing");
    return 0;
}
