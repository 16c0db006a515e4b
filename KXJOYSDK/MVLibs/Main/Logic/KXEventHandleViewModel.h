#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVNetworkManager.h"
#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"

namespace kx {

/// The turntables' client: draws and the claims beside them, each a signed form POST. It keeps no state.
/// Every callback comes on the loader's callback queue; one that is left empty is not called.
class KXEventHandleViewModel {
public:
    using Rows = std::function<void(const std::vector<Items>& rows)>;
    using Answer = std::function<void(const os::Json& answer)>;
    /// The server's "msg" of a refusal, the request layer's text (none for status 401), or its text for an
    /// unknown error when the answer is broken.
    using Failure = RequestLayer::Failure;
    /// An accepted draw that won nothing.
    using Empty = std::function<void()>;

    /// `url` is "/getprop/welfare" or "/getprop/superwelfare"; `turnTime` "1" or "5" draws.
    void getpropWelfareWithMenuID(const std::string& menuID, const std::string& turnTime,
                                  const KXJSuperRoleModel& infoModel, const std::string& url, Rows success,
                                  Failure failure, Empty empty = {});
    void getpropBugWelfareWithMenuID(const std::string& menuID, const KXJSuperRoleModel& infoModel,
                                     Rows success, Failure failure, Empty empty = {});
    /// Claims the super turntable's centre gift. Shows "领取成功" and passes the answer on, or shows the
    /// refusal's "msg".
    void getsuperpropWelfareWithMID(const std::string& mid, const KXJSuperRoleModel& infoModel,
                                    Answer success, Failure failure);
    /// Claims the draws of an online-time rule; answers like the centre gift.
    void getpropBugsnumWithID(const std::string& ID, const KXJSuperRoleModel& infoModel, Answer success,
                              Failure failure);
};

}  // namespace kx
