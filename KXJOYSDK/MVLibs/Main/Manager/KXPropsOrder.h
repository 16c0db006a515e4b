#pragma once

#include <string>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"

namespace kx {

/// What a props center hands the game for a placed props order: the ten fields that the game's own
/// order call takes, as indented JSON text. Values that are missing are empty texts.
std::string propsOrderText(const KXJSuperRoleModel& role, const std::string& orderID, const std::string& remark,
                           const std::string& goodID, const std::string& goodName, const std::string& money);

/// Hands that text to the props entry's delegate, when there is one. Any thread.
void chargeWithOrderID(const KXJSuperRoleModel& role, const std::string& orderID, const std::string& remark,
                       const std::string& goodID, const std::string& goodName, const std::string& money);

}  // namespace kx
