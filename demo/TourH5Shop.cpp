// The tour's visit to the props center, which opens the H5 shop unless the game asks for the
// props centers' own pages.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMallView.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXH5Entity.h"
#include "common/Settings.h"
#include "demo/Tour.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/foundation/PropertyList.h"
#include "os/ui/Driver.h"

namespace demo {
namespace {

using namespace std::chrono_literals;

kx::KXH5Entity& shop() {
    return kx::KXH5Entity::sharedInstance();
}

/// The value of a script in the shop's page, once it has answered.
os::Json inThePage(const std::string& script) {
    os::Json result;
    bool answered = false;
    shop().wkWebView()->evaluateScript(script, [&](const os::Json& value, const auto&) {
        result = value;
        answered = true;
    });
    os::runloop::runUntil([&] { return answered; }, 5s);
    return result;
}

/// Waits for the page to show the text in the element with that id.
void awaitInThePage(const std::string& id, const std::string& text) {
    const auto script = "document.getElementById('" + id + "').textContent";
    if (!os::runloop::runUntil([&] { return os::textOf(inThePage(script)).find(text) != std::string::npos; },
                               10s))
        throw std::runtime_error("the shop's page did not show " + text);
}

}  // namespace

void Tour::shopInTheH5Shop() {
    // The web engine draws on a display; without one the page cannot load.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::printf(
            "Open the props center: skipped, the web engine has no display (run under xvfb-run -a)\n");
        return;
    }
    std::printf("Open the props center: the H5 shop\n");
    // The platform takes one order a second.
    pause(1s);
    kx::MVLCoreEntity::sharedInstance().kxmv_openGmShop();
    pause(0s);
    if (!shop().isShowing()) throw std::runtime_error("the H5 shop did not open");
    awaitInThePage("user", "玩家");
    picture("h5-shop");

    tapInThePage("buy-h5-60", "the shop's buy button");
    expect("getPaySuccessCallBack");
    awaitInThePage("result", "支付成功");
    picture("h5-shop-paid");

    tapInThePage("back", "the shop's back button");
    if (shop().isShowing()) throw std::runtime_error("the H5 shop did not close");
    pause(2s);
}

void Tour::openTheMall() {
    std::printf("Switch oc_prop to 1 and open the props center's own mall\n");
    configure("oc_prop", "1");
    kx::MVLCoreEntity::sharedInstance().kxmv_openResourceStore();
    pause(1s);
    if (!os::ui::driver::find<kx::KXMVPropsMallView>()) throw std::runtime_error("the mall did not open");
    picture("mall");
    // The logout that follows closes it.
}

void Tour::tapInThePage(const std::string& id, const std::string& what) {
    const auto centre =
        inThePage("(() => { const r = document.getElementById('" + id +
                  "').getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()");
    std::printf("  tap       %s\n", what.c_str());
    if (centre.size() != 2) throw std::runtime_error("cannot find " + what);
    const os::Point inPage{centre[0].get<double>(), centre[1].get<double>()};
    if (!os::ui::driver::tapAt(shop().wkWebView()->convertTo(inPage, nullptr)))
        throw std::runtime_error("cannot tap " + what);
    pause(0s);
}

}  // namespace demo
