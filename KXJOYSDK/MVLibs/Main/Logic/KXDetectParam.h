#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXDetectParam.h"

namespace kx {

/// The props center's name for the field checks.
using KXDetectParam = SKXDetectParam;

}  // namespace kx
