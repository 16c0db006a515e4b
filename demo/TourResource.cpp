// The mall's resource cabinet: claim an open resource, buy another through the channel and claim it.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinetCell.h"
#include "demo/Tour.h"
#include "os/ui/Driver.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

std::shared_ptr<kx::KXResourceCabinetCell> cabinet() {
    const auto page = driver::find<kx::KXResourceCabinetCell>();
    if (!page || page->descBg()->isHidden()) throw std::runtime_error("the resource cabinet does not show");
    return page;
}

std::string shownButton() {
    const auto page = cabinet();
    return (page->stateBtn()->isHidden() ? page->disableBtn() : page->stateBtn())->currentTitle();
}

void expectButton(const std::string& title) {
    if (const auto shown = shownButton(); shown != title)
        throw std::runtime_error("the cabinet shows " + shown + ", not " + title);
}

}  // namespace

void Tour::visitTheResourceCabinet() {
    // The mall is open at its first entry, the cabinet.
    std::printf("Claim and buy in the mall's resource cabinet\n");
    pause(1s);
    // Another process's sandbox may be set up without the cabinet's menu.
    if (!server_ && !driver::find<kx::KXResourceCabinetCell>()) {
        std::printf("  skipped: the sandbox offers no resource cabinet\n");
        return;
    }
    expectButton("一键领取");
    picture("resource-cabinet");
    tap(cabinet()->stateBtn(), "一键领取");
    pause(2s);
    expectButton("已领取");
    picture("resource-cabinet-claimed");

    // The mall's visit bought the first resource for sale; the next one is still for sale.
    const auto resources = cabinet()->welfarecellArray();
    for (size_t i = 1; i < resources.size(); ++i) {
        tap(resources.at(i), "resource " + std::to_string(i + 1));
        if (shownButton().ends_with("元激活")) break;
    }
    expectButton(cabinet()->selectmodel().money + "元激活");
    picture("resource-cabinet-to-activate");
    if (server_) {
        // The channel's server tells the platform's server of the payment before the game hears of it.
        tap(cabinet()->stateBtn(), "the purchase button");
        expect("getPaySuccessCallBack");
        pause(2s);
        expectButton("一键领取");
        tap(cabinet()->stateBtn(), "一键领取");
        pause(2s);
        expectButton("已领取");
        picture("resource-cabinet-bought");
    }

    // The logout that follows closes the mall.
}

}  // namespace demo
