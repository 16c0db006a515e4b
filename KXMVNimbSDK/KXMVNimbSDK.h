#pragma once

// Everything a game needs to integrate the SDK.

#include "KXJOYSDK/MVLibs/Main/Push/KXMVWebSocketNotes.h"
#include "KXMVNimbSDK/MVLibs/Main/AppHooks/KXHookUtils.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/MVLCoreEntity.h"
#include "KXMVNimbSDK/MVLibs/Main/Manager/MVLCoreEntityDelegate.h"
#include "common/Version.h"
#include "os/dispatch/Queue.h"
#include "os/dispatch/RunLoop.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/net/Reachability.h"
#include "os/ui/Application.h"
#include "os/ui/Keyboard.h"
#include "os/ui/Renderer.h"
#include "os/ui/Screen.h"
#include "os/ui/System.h"
