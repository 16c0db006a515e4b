#pragma once

#include "KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVUUID.h"

namespace kx {

/// The props center's identifiers: those of SKXMVUUID, except that it has its own one for this run.
class KXMVUUID : public SKXMVUUID {
public:
    static KXMVUUID& shareManager();
    static std::string uuidForAppOpen() { return shareManager().ensureAppOpenUUID(); }

private:
    KXMVUUID() = default;
};

}  // namespace kx
