#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJJoyPayModel.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"

namespace kx {

/// Guards the role and order records before they go to the server: check first, then fill the defaults.
class SKXDetectParam {
public:
    /// True when a required field is blank. The HUD then tells the player about the first such field.
    bool kx_detectContainsEmptyString(const KXJSuperRoleModel& role) const;
    bool kx_detectPayContainsEmptyString(const KXJJoyPayModel& order) const;

    /// These fill the record's defaults in place and return it.
    KXJSuperRoleModel& kx_handleRoleParam(KXJSuperRoleModel& role) const;
    KXJJoyPayModel& kx_handlePayParam(KXJJoyPayModel& order, const KXJSuperRoleModel& roleInfo) const;
};

}  // namespace kx
