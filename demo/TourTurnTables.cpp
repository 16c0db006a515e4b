// The tour's draws on the mall's three turntables, in the mall that the tour has opened.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXTurnTableGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTablePage.h"
#include "demo/Tour.h"
#include "os/ui/Driver.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

kx::KXTurnTableWheelPage* shownWheel() {
    const auto mall = driver::find<kx::KXMallWindow>();
    return mall ? dynamic_cast<kx::KXTurnTableWheelPage*>(mall->pageHost().page().get()) : nullptr;
}

}  // namespace

void Tour::drawOnTheTurntables() {
    std::printf("Draw on the mall's turntables\n");
    if (!driver::find<kx::KXMallWindow>()) throw std::runtime_error("the mall is not open");

    for (const auto& [menu, draw, name] :
         {std::tuple{"福利转盘", 1, "welfare"}, std::tuple{"超级转盘", 0, "super"},
          std::tuple{"在线转盘", 0, "online-time"}}) {
        tap(menu);
        pause(0.5s);
        const auto* wheel = shownWheel();
        if (!wheel) throw std::runtime_error(std::string("no turntable for ") + menu);
        picture(std::string(name) + "-turntable");
        tap(wheel->drawButtons().at(static_cast<size_t>(draw)), "a draw button");
        // The marker goes round two to four times.
        pause(2s);
        const auto result = driver::find<kx::KXTurnTableGiftView>();
        if (!result) throw std::runtime_error(std::string("no result on ") + menu);
        picture(std::string(name) + "-turntable-result");
        result->dissmiss();
        pause(2s);
    }
    // The logout that follows closes the mall.
}

}  // namespace demo
