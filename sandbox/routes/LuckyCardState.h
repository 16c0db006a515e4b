#pragma once

#include <string>

#include "os/foundation/Value.h"
#include "sandbox/Request.h"
#include "sandbox/Response.h"

// The lucky cards (menu 19): two kinds of tokens, platinum ("remarks" "1") and supreme ("2"), and a
// run of right guesses of each kind. A guess that starts a run spends a token; a guess in a run is
// free. Whether a guess is right follows the menu's "guesses" script ({"1": [true, false], …}, taken
// in turn and from the start again), or else every third guess of a run is wrong. Paid token goods
// add the "nums" of their row to the tokens of their kind, once per order.
namespace sandbox {

/// Whether the props order was paid through the SDK server. Kept with the props routes.
bool isPaid(const os::Json& state, const std::string& propsOrderId);

/// Credits the paid token orders and leaves the script out of the menu that the role is shown.
void showLuckyCards(os::Json& state, const std::string& menuId, os::Json& menu);
/// "/getprop/luckflop": right is "200" with the kind's current prize, wrong "300" and the run ends.
Response luckyCardGuess(const Request& request, os::Json& state);
/// "/luckflop/get": "good_id" names an online-time rule by its minutes; each is granted once.
Response luckyCardTokens(const Request& request, os::Json& state);

}  // namespace sandbox
