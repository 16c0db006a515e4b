// Reads arbitrary alt-account lists.

#include "fuzz/CoreAnswer.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = fuzz::answerOf(data, size);
    const auto accounts = kx::readAltAccounts(answer);
    // A refused answer may still hold well-formed accounts, but they must not come through. An
    // accepted answer may give an empty list too.
    require(accounts.empty() || kx::isAccepted(answer), "only an accepted list has accounts");
    for (const auto& account : accounts)
        require(fuzz::isId(account.super_user_id), "an account's user id is an id");
    return 0;
}
