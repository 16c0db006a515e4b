#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJJoyPayModel.h"

namespace kx {

/// The props center's name for the order record.
using KXJSuperPayModel = KXJJoyPayModel;

}  // namespace kx
