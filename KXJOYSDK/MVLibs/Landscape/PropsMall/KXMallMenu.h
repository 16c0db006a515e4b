#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenu.h"

namespace kx {

/// Both layouts' mall menus, as the window holds them.
using KXMallMenu = KXPropsMenu;

}  // namespace kx
