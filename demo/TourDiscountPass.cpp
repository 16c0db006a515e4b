// The tour's visit to the season pass in the discount center: in each layout it claims the first open
// reward that is not claimed yet and, while the pass is locked, activates it through the channel
// simulator, after which the advanced track reads unlocked.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/Controller/KXDiscountWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXWarOrderLevel.h"
#include "demo/Tour.h"
#include "os/ui/Driver.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

bool visible(const os::ui::View& view) {
    for (const auto* at = &view; at; at = at->superview())
        if (at->isHidden()) return false;
    return true;
}

/// A side that is open and not claimed, on the levels in view: its claim control and the sign it gets.
struct Reward {
    std::shared_ptr<os::ui::Button> claim;
    std::shared_ptr<os::ui::ImageView> sign;
};

template <class Level>
Reward findOpenReward(const os::ui::ViewPtr& page) {
    for (const auto& level : driver::findAll<Level>(page)) {
        if (!level->superview()) continue;
        const auto& model = level->model();
        const auto pick = [&](const kx::KXWarOrderSide& side, const std::string& open, const std::string& sent) {
            return visible(*side.claim) && kx::warOrderFlag(open) && !kx::warOrderFlag(sent);
        };
        if (pick(level->viewLeft(), model.commonItemsIsOpen, model.commonItemsIsSend))
            return {level->viewLeft().claim, model.commonItemRows().size() == 1 ? level->viewLeft().viewOneSign
                                                                                : level->viewLeft().viewTwoSign};
        if (pick(level->viewRight(), model.luxuriousItemsIsOpen, model.luxuriousItemsIsSend))
            return {level->viewRight().claim, model.luxuriousItemRows().size() == 1 ? level->viewRight().viewOneSign
                                                                                     : level->viewRight().viewTwoSign};
    }
    return {};
}

}  // namespace

void Tour::visitTheSeasonPass(const std::string& layout) {
    const auto window = driver::find<kx::KXDiscountWindow>();
    if (!window) throw std::runtime_error("the discount center is not open");
    const auto& entries = window->menuGiftsInfo();
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (entries[row].menu_id != "23") continue;
        // The landscape column holds more entries than it shows.
        window->propsMenu().list().scrollTo({row}, os::ui::ScrollPosition::Center);
        pause(0s);
        tapEntry(window->propsMenu(), entries[row].menu_name);
    }
    pause(1s);
    if (!window->lastMenu() || window->lastMenu()->menu_id != "23") throw std::runtime_error("the season pass did not show");
    picture("discount-center-" + layout + "-23");
    if (!server_) return;

    auto reward = findOpenReward<kx::KXMVWarOrderChildCollectionViewCell>(window->pageHost().page());
    if (!reward.claim) reward = findOpenReward<kx::KXMVWarOrderChildTableViewCell>(window->pageHost().page());
    if (!reward.claim) throw std::runtime_error("no season-pass reward is open");
    tap(reward.claim, "an open season-pass reward");
    pause(2s);
    // The reload binds the same level view again.
    if (!visible(*reward.sign)) throw std::runtime_error("the claimed reward shows no sign");

    const auto head = driver::find<kx::KXWarOrderHead>(window->pageHost().page());
    if (!head) throw std::runtime_error("the season pass has no head");
    if (visible(*head->UnactivatedView())) {
        tap(head->activateControl(), head->unactivatedBtnLabel()->text());
        expect("getPaySuccessCallBack");
        pause(2s);
        if (visible(*head->UnactivatedView())) throw std::runtime_error("the paid pass is still locked");
    }
    picture("discount-center-" + layout + "-23-unlocked");
}

}  // namespace demo
