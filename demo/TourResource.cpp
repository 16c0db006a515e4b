// The mall's resource cabinet: claim an open resource, buy another through the channel and claim it.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinetCell.h"
#include "TaVexSdk/TaVexSimulator.h"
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

void expectButton(const std::string& title) {
    const auto page = cabinet();
    const auto shown = page->stateBtn()->isHidden() ? page->disableBtn() : page->stateBtn();
    if (shown->currentTitle() != title)
        throw std::runtime_error("the cabinet shows " + shown->currentTitle() + ", not " + title);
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

    tap(cabinet()->welfarecellArray().at(1), "the second resource");
    expectButton(cabinet()->selectmodel().money + "元激活");
    picture("resource-cabinet-to-activate");
    if (server_) {
        // The channel's server tells the platform's server of the payment before the game hears of it.
        auto& channel = tavex::TaVexSimulator::sharedInstance();
        channel.hold(tavex::Request::payment);
        tap(cabinet()->stateBtn(), "the purchase button");
        pause(1s);
        const auto orders = server_->fixture("orders");
        std::string paid;
        for (const auto& [id, each] : orders.items())
            if (os::textOf(each, "good_id") == cabinet()->selectmodel().ID) paid = id;
        if (paid.empty()) throw std::runtime_error("the purchase placed no order");
        server_->setOrderPaid(paid);
        channel.deliver(tavex::Request::payment);
        channel.answer(tavex::Request::payment, tavex::kSuccess);  // as before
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
