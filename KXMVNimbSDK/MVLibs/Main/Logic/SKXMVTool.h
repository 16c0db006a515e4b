#pragma once

#include <memory>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/RequestLayer.h"

namespace kx {

/// The platform core's unsigned requests. The callbacks run on the loader's callback queue and may be
/// empty; when no answer arrives, `failure` receives the request layer's text.
class SKXMVTool {
public:
    using Success = RequestLayer::Success;
    using Failure = RequestLayer::Failure;

    /// The init request. `success` receives the whole "200" answer; any other answer is dropped.
    void kxSetNoticeViewWithPlatform_ID(const std::string& platformId, Success success,
                                        Failure failure) const;

    /// The server-entry check: `success` receives "1". A refusal shows its message and fails with "0".
    void kxmv_canEnterGameWithServiceID(const std::string& serviceId, const std::string& serviceName,
                                        const std::string& userId,
                                        std::function<void(const std::string&)> success,
                                        Failure failure) const;

    /// The server-opening list and its older form: `success` receives "data". A refusal fails with "0".
    void kxSetOpenServiceNewListSuccessBlock(Success success, Failure failure) const;
    void kxSetOpenServiceViewSuccessBlock(Success success, Failure failure) const;

    os::Json mDict = os::Json::object();
    std::shared_ptr<const KXJSuperRoleModel> roleinfo;
};

}  // namespace kx
