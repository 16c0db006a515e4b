// The props center's part of the tour: what the pop-up queue and the push channel put in front of the
// player after the role report.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitTimePopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLuckyGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVMessageNoticeView.h"
#include "demo/Tour.h"
#include "os/ui/Driver.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

template <class View>
std::shared_ptr<View> awaitShown(const std::string& what) {
    std::shared_ptr<View> view;
    if (!os::runloop::runUntil([&] { return (view = driver::find<View>()) != nullptr; }, 5s))
        throw std::runtime_error(what + " did not show");
    return view;
}

}  // namespace

void Tour::meetThePropsPopUps() {
    std::printf("Meet the props center's pop-ups\n");
    // The boot index of the role report gives the lucky gift 30 seconds and the time-limited offer 90.
    pause(30s, "the lucky gift's countdown");
    const auto gift = awaitShown<kx::KXMVLuckyGiftView>("the lucky gift");
    picture("lucky-gift");
    tap(gift->getBtn(), "the lucky gift's button");
    if (driver::find<kx::KXMVLuckyGiftView>()) throw std::runtime_error("the lucky gift stayed open");
    if (server_ && server_->requests("/boot/luck").empty()) throw std::runtime_error("the lucky gift was not claimed");

    pause(60s, "the time-limited offer's countdown");
    awaitShown<kx::KXMVLimitTimePopView>("the time-limited offer");
    picture("time-limited-offer");
    pause(5s, "the time-limited offer to close itself");
    // On the real clock its last second may end a moment after the pause.
    if (!os::runloop::runUntil([] { return !driver::find<kx::KXMVLimitTimePopView>(); }, 2s))
        throw std::runtime_error("the time-limited offer did not close itself");

    // The push server answers every heartbeat with a message reminder.
    if (!server_) return;
    auto& badge = kx::KXMVMessageNoticeView::sharedInstance();
    if (!os::runloop::runUntil([&] { return badge.superview() != nullptr; }, 5s))
        throw std::runtime_error("the message reminder did not arrive");
    // Each reminder slides it in afresh: the picture waits for one that has come to rest.
    const double rest = badge.superview()->width() - kx::KXMVMessageNoticeView::kSide - 0.5;
    for (int wait = 0; wait < 10; ++wait) {
        pause(1s);
        os::runloop::runUntil([] { return false; }, 300ms);
        if (badge.presentation().box.x <= rest) break;
    }
    picture("message-badge");
}

}  // namespace demo
