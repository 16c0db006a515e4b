// Reads arbitrary role-report answers.

#include "fuzz/CoreAnswer.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = fuzz::answerOf(data, size);
    const auto read = kx::readRole(answer);
    require(read.accepted == kx::isAccepted(answer), "a role is accepted by its code");
    // An empty id passes with either outcome, so an accepted role may lack one; a refused role
    // with an id ends the run, as do 129 bytes.
    require(read.superRoleId.empty() || (read.accepted && read.superRoleId.size() <= 128),
            "only an accepted role has an id, and a bounded one");
    return 0;
}
