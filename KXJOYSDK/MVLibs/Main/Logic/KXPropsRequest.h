#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVNetworkManager.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/foundation/Value.h"

namespace kx {

/// What the two props API clients share: the signed forms, the addresses and the messages.
class KXPropsRequest {
public:
    KXPropsRequest() = delete;

    /// The fields of a signed request with "menu_id" and "good_id", and the full signature.
    static os::Json signedForm(const KXJSuperRoleModel& role, std::string_view menuID,
                               std::string_view goodID, std::string_view remarks);
    /// The fields without "menu_id" and "good_id", with "remarks" "1", and the short signature.
    static os::Json shortSignedForm(const KXJSuperRoleModel& role);

    /// The game server's address of a path.
    static std::string gameServer(std::string_view path);
    /// The same below "/api/v1".
    static std::string gameServerApi(std::string_view path);

    /// Shows the text in the HUD's error style. It appears on the main queue.
    static void showMessage(std::string text);
    /// The answer's "msg", when it has one.
    static void showMessageOf(const os::Json& answer);
};

}  // namespace kx
