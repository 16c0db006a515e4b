#pragma once

#include <string>

#include "os/foundation/Value.h"
#include "sandbox/Request.h"
#include "sandbox/Response.h"

// The claim grids: the online-time welfare (menu 8), whose row claims every reward it has open at
// once, and the holiday welfare (menu 10), whose tiers are claimed one by one. What a role claimed
// shows as `is_get` 1 in its menu answers.
namespace sandbox {

/// Marks what the role claimed in the menu's rows or tiers.
void showWelfareClaims(os::Json& state, const std::string& menuId, const std::string& roleId, os::Json& menu);
/// "/getprop/online": "good_id" names the row by its tid.
Response claimOnlineRow(const Request& request, os::Json& state);
/// "/getprop/holiday": "good_id" names the activity, "remarks" its tier.
Response claimHolidayTier(const Request& request, os::Json& state);

}  // namespace sandbox
