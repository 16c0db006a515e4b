#pragma once

#include <string>

#include "os/foundation/Value.h"
#include "sandbox/Request.h"
#include "sandbox/Response.h"

// The resource cabinet (menu 11) and the sponsor items (menu 14): a row opens when it is bought or when
// its free activation has run down on the sandbox's clock, and an open row's rewards are claimed once.
namespace sandbox {

/// Whether the role's props order for the good was paid through the SDK server.
bool boughtGood(const os::Json& state, const std::string& roleId, const std::string& goodId);
/// The seconds left of a free activation of `configured` seconds, counted on the sandbox's clock from the
/// first time the role saw the row (`key`) with that time.
int64_t freeTimeLeft(os::Json& state, const std::string& key, int64_t configured);
/// Sets `free_times`, `is_open` and `prop_get` of the menu's rows as the role sees them now.
void showResourceRows(os::Json& state, const std::string& menuId, const std::string& roleId, os::Json& list);
/// "/getprop/infinite" and "/getprop/supportpower": "good_id" names the row.
Response claimResource(const Request& request, os::Json& state);
/// The ids of the sponsor items that the role sees, joined by ","; "props_privileges" keeps them per
/// platform role id.
Response privilegeList(const Request& request, os::Json& state);

}  // namespace sandbox
