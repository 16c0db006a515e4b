#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVTool.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "common/Settings.h"
#include "common/Version.h"
#include "os/ui/ProgressHUD.h"

namespace kx {
namespace {

void requestOpenServiceList(const char* path, SKXMVTool::Success success, const SKXMVTool::Failure& failure) {
    auto answered = [success = std::move(success), failure](const os::Json& answer) {
        if (isAccepted(answer)) {
            if (success) success(os::field(answer, "data"));
        } else if (failure) {
            failure("0");
        }
    };
    SKXMVNetworkManager::cryptPostWithURL(settings::gameServerUrl() + "/api/v1" + path,
                                          {{"gameId", KXMVJoyDataFormat::KXMVGetGameID()}},
                                          std::move(answered), failure);
}

}  // namespace

void SKXMVTool::kxSetNoticeViewWithPlatform_ID(const std::string& platformId, Success success,
                                               Failure failure) const {
    const os::Json fields{
        {"platform_id", platformId}, {"game_id", KXMVJoyDataFormat::KXMVGetGameID()}, {"os_type", kOsType}};
    auto answered = [success = std::move(success)](const os::Json& answer) {
        if (readInit(answer) && success) success(answer);
    };
    SKXMVNetworkManager::PostWithURL(settings::sdkServerUrl() + "/init", fields, std::move(answered),
                                     std::move(failure));
}

void SKXMVTool::kxmv_canEnterGameWithServiceID(const std::string& serviceId, const std::string& serviceName,
                                               const std::string& userId,
                                               std::function<void(const std::string&)> success,
                                               Failure failure) const {
    const os::Json fields{{"game_id", KXMVJoyDataFormat::KXMVGetGameID()},
                          {"super_user_id", userId},
                          {"service_id", serviceId},
                          {"service_name", serviceName}};
    auto answered = [success = std::move(success), failure](const os::Json& answer) {
        const auto read = readEntry(answer);
        if (read.accepted) {
            if (success) success("1");
            return;
        }
        os::ui::ProgressHUD::showError(read.message);
        if (failure) failure("0");
    };
    SKXMVNetworkManager::PostWithURL(settings::sdkServerUrl() + "/login/enter", fields, std::move(answered),
                                     std::move(failure));
}

void SKXMVTool::kxSetOpenServiceNewListSuccessBlock(Success success, Failure failure) const {
    requestOpenServiceList("/Game/OpenService/newList", std::move(success), failure);
}

void SKXMVTool::kxSetOpenServiceViewSuccessBlock(Success success, Failure failure) const {
    requestOpenServiceList("/Game/OpenService/list", std::move(success), failure);
}

}  // namespace kx
