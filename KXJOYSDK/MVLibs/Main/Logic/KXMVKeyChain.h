#pragma once

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVKeyChain.h"

namespace kx {

/// The props center's name for the keychain texts.
using KXMVKeyChain = SKXMVKeyChain;

}  // namespace kx
