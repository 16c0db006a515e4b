#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/RequestLayer.h"

namespace kx {

/// The platform core's road to the servers.
class SKXMVNetworkManager : public RequestForms<SKXMVNetworkManager> {
    friend RequestForms;
    static const Profile kProfile;
};

}  // namespace kx
