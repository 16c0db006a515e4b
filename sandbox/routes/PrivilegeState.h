#pragma once

#include <string>

#include "os/foundation/Value.h"
#include "sandbox/Request.h"
#include "sandbox/Response.h"

// The privilege levels of menus 3, 4 and 5. A VIP level (3, 5) is reached when the fixture opens it; a
// sponsor level (4) when it is open, bought, or when its refresh time has run down on the sandbox's
// clock, which opens it for free. Each reached level is claimed once.
namespace sandbox {

/// Sets `refresh_time` and `is_open` of the menu's levels as the role sees them now.
void showPrivilegeRows(os::Json& state, const std::string& menuId, const std::string& roleId, os::Json& list);
/// "/getprop/privilege", "/getprop/privilege4" and "/getprop/privilege5": "good_id" names the level of
/// the path's menu; the answer lists its items.
Response claimPrivilege(const Request& request, os::Json& state);

}  // namespace sandbox
