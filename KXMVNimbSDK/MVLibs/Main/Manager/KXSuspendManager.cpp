#include "KXMVNimbSDK/MVLibs/Main/Manager/KXSuspendManager.h"

#include <utility>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVNoticeView.h"
#include "common/Settings.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Text.h"
#include "os/ui/Application.h"
#include "os/ui/System.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr double kBadgeWidth = 59;
constexpr os::dispatch::Seconds kLongestInertTime{2};

struct Position {
    int64_t direction;
    float offsetX, offsetY;
};

/// From a setting of the form "direction,offsetX,offsetY".
std::optional<Position> configuredPosition(std::string_view key) {
    const auto parts = os::text::split(settings::text(key), ",");
    if (parts.size() != 3) return std::nullopt;
    return Position{os::text::integerValue(parts[0]), static_cast<float>(os::text::doubleValue(parts[1])),
                    static_cast<float>(os::text::doubleValue(parts[2]))};
}

void floatOverGame(ViewPtr badge) {
    const auto window = Application::shared().delegateWindow();
    const auto& root = window->rootViewController();
    (root ? root->view() : window)->addSubview(std::move(badge));
}

void showNotice(const os::Json& answer) {
    const auto read = readNotice(answer);
    if (!read) return;
    const auto notice = make<KXMVNoticeView>();
    notice->binData(*read);
    notice->show();
}

}  // namespace

KXSuspendManager& KXSuspendManager::sharedInstance() {
    static auto& instance = *new std::shared_ptr<KXSuspendManager>(new KXSuspendManager);
    return *instance;
}

void KXSuspendManager::showFloatBallIcp() {
    if (floatBallIcp_) return;
    const auto at = configuredPosition("icp_position");
    const auto texts = os::text::split(settings::text("icp_title_content"), ",");
    if (!at || texts.size() != 2) return;

    floatBallIcp_ =
        make<KXFloatBallIcp>(at->direction, at->offsetX, at->offsetY, kBadgeWidth, texts[0], texts[1]);
    floatBallIcp_->setDelegate(weak_from_this());
    floatOverGame(floatBallIcp_);
}

void KXSuspendManager::showFloatBallAge() {
    if (floatBallAge_) return;
    const auto at = configuredPosition("age_position");
    const auto age = settings::text("age");
    if (!at || age.empty()) return;

    floatBallAge_ = make<KXFloatBallAge>(at->direction, at->offsetX, at->offsetY, kBadgeWidth, age);
    floatBallAge_->setDelegate(weak_from_this());
    floatOverGame(floatBallAge_);
}

void KXSuspendManager::hiddenFloatBallIcp() {
    if (const auto badge = std::exchange(floatBallIcp_, nullptr)) badge->removeFromSuperview();
}

void KXSuspendManager::hiddenFloatBallAge() {
    if (const auto badge = std::exchange(floatBallAge_, nullptr)) badge->removeFromSuperview();
}

void KXSuspendManager::floatBallIcpDidSelect(KXFloatBallIcp&) {
    if (!floatBallIcp_) return;
    if (const auto url = settings::icpSiteUrl(); system::canOpenURL(url)) system::openURL(url);
}

void KXSuspendManager::floatBallAgeDidSelect(KXFloatBallAge&) {
    if (!floatBallAge_) return;
    floatBallAge_->setUserInteractionEnabled(false);
    const auto wake = [enable = weakAction(floatBallAge_.get(), &View::setUserInteractionEnabled)] {
        enable(true);
    };

    SKXMVNetworkManager::getWithURL(
        settings::gameServerUrl() + "/notice/index",
        {{"game_id", KXMVJoyDataFormat::KXMVGetGameID()}, {"platform_id", platform_id_}},
        [wake](const os::Json& answer) {
            wake();
            showNotice(answer);
        },
        [wake](const auto&) { wake(); });
    os::dispatch::mainQueue().after(kLongestInertTime, wake);
}

}  // namespace kx
