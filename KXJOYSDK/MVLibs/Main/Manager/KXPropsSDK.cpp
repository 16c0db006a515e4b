#include "KXJOYSDK/MVLibs/Main/Manager/KXPropsSDK.h"

#include "os/foundation/NotificationCenter.h"
#include "os/foundation/Value.h"

namespace kx {

using os::foundation::NotificationCenter;

KXPropsSDK& KXPropsSDK::sharedInstance() {
    static auto& entry = *new KXPropsSDK;
    return entry;
}

void KXPropsSDK::props_initDatasWithDevicesInfo(std::string devicesInfo, std::string platformId) {
    devicesInfo_.set(std::move(devicesInfo));
    platformId_.set(std::move(platformId));
}

void KXPropsSDK::props_roleUpdateWithRoleModel(std::shared_ptr<const KXJSuperRoleModel> roleModel) {
    roleModel_.set(std::move(roleModel));
}

void KXPropsSDK::props_logout() {
    NotificationCenter::defaultCenter().post(KXPROPSLOGOUTNotification, {{"islogout", "1"}});
}

void KXPropsSDK::postOrderNotification(const std::string& outcome) {
    NotificationCenter::defaultCenter().post(outcome == "1"   ? KXPROPSPAYSUCCESSNotification
                                             : outcome == "0" ? KXPROPSPAYCANCELNotification
                                                              : KXPROPSPAYFAILNotification);
}

std::optional<KXPropsSDK::Page> KXPropsSDK::takeRequestedPage() {
    return requestedPage_.with([](auto& page) { return std::exchange(page, std::nullopt); });
}

}  // namespace kx
