#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/RequestLayer.h"

namespace kx {

/// The props center's road to the game server. It shows the loading overlay while the player waits.
class KXMVNetworkManager : public RequestForms<KXMVNetworkManager> {
public:
    /// Whether this is one of the background requests, which show no overlay.
    static bool isQuiet(os::net::HttpRequest::Method method, std::string_view url);

private:
    friend RequestForms;
    static const Profile kProfile;
};

}  // namespace kx
