#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"

namespace kx {

/// The props center's name for the data-format utilities.
using KXMVDataFormat = KXMVJoyDataFormat;

}  // namespace kx
