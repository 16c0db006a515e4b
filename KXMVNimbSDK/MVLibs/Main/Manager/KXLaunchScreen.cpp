#include "KXMVNimbSDK/MVLibs/Main/Manager/KXLaunchScreen.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "common/Settings.h"
#include "libKXMVNimbChannel/libKXMVNimbChannel.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Text.h"
#include "os/ui/Application.h"
#include "os/ui/ImageView.h"
#include "os/ui/Screen.h"

namespace kx {
namespace {

using namespace std::chrono_literals;
using os::dispatch::mainQueue;
using os::dispatch::Seconds;

constexpr std::string_view kNoticePlatforms[] = {"208",   "212",   "23233", "23179", "356",  "211",
                                                 "30241", "30358", "220",   "233",   "23274"};
constexpr Seconds kRemovalTime = 0.5s;

Seconds seconds(std::string_view text) {
    return Seconds(os::text::doubleValue(text));
}

// Null when no notice is to be shown.
os::ui::ImagePtr healthNotice(std::string_view platformId) {
    const bool eligible = libKXMVNimbChannel::sharedInstance().is_sp_jk() ||
                          std::ranges::count(kNoticePlatforms, platformId) > 0;
    auto image = eligible ? kit::bundleImage(kit::ImageFolder::top, "yxjk") : nullptr;
    return image && image->size().width > 0 ? image : nullptr;
}

void show(const os::ui::ImagePtr& notice, Seconds duration) {
    const auto window = os::ui::Application::shared().delegateWindow();
    const auto screen = os::ui::Screen::main().bounds();
    const auto insets = window->safeAreaInsets();

    const auto backdrop = window->add<os::ui::View>(screen);
    backdrop->setBackgroundColor(os::ui::Color::black());
    const os::Rect safeArea{insets.left, insets.top, screen.width - insets.left - insets.right,
                            screen.height - insets.top - insets.bottom};
    backdrop->add<os::ui::ImageView>(safeArea, notice)->setContentMode(os::ui::ContentMode::AspectFit);

    mainQueue().after(duration + kRemovalTime, [backdrop] { backdrop->removeFromSuperview(); });
}

}  // namespace

void KXLaunchScreen::hold(std::string_view platformId) {
    const auto notice = healthNotice(platformId);

    if (const auto times = settings::text("time_delaysp_afterjk_delayjk"); !os::isBlank(times)) {
        const auto parts = os::text::split(times, ",");
        if (parts.size() != 3) return;
        os::dispatch::sleep(seconds(parts[0]));
        if (!notice) return;
        mainQueue().after(seconds(parts[1]),
                          [notice, shown = seconds(parts[2]) + 3s] { show(notice, shown); });
        return;
    }

    const auto holdTime = seconds(settings::text("time_delay_sp"));
    os::dispatch::sleep(holdTime);
    if (!notice) return;
    show(notice, 5s);
    mainQueue().after(seconds(settings::text("time_delay_jk")),
                      [holdTime] { os::dispatch::sleep(holdTime); });
}

}  // namespace kx
