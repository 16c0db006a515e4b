#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeRightCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeChildCell.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { grid, item, get, charge, buy };

constexpr kit::Style kButton{.fontName = giftpage::kTitleFont, .fontSize = 14};

const kit::Layout<Part> kLayout(kit::Canvas::portrait,
                                {{Part::grid, {{0, 5, 262, 330}}},
                                 {Part::item, {{0, 0, 130, 154}}},
                                 {Part::get, {{140, 342, 76, 26}, kButton}},
                                 {Part::charge, {{45, 342, 76, 26}, kButton}},
                                 {Part::buy, {{95, 342, 76, 26}, kButton}}});

/// The claim's x beside a shown recharge button, and alone.
constexpr double kClaimBesideRecharge = 140;
constexpr double kClaimAlone = 95;

}  // namespace

void KXPorPrivilegeRightCell::didCreate() {
    KXPrivilegeLevel::didCreate();
    setBackgroundColor(Color::clear());
    contentView()->setBackgroundColor(Color::clear());
    auto& content = *contentView();
    buildLevel(content, content,
               {.grid = kLayout[Part::grid],
                .item = kLayout.at(Part::item).frame.size(),
                .get = kLayout[Part::get],
                .charge = kLayout[Part::charge],
                .buy = kLayout[Part::buy],
                .priceFontSize = 13});
}

void KXPorPrivilegeRightCell::bindViewWithPropsModel(const KXMVPropsModel& model, int64_t index, std::string menu) {
    propsmodel_ = model;
    const auto at = privilege::levelIndex(model, index);
    currentindex_ = at ? static_cast<int64_t>(*at) : 0;
    if (menu.empty()) menu = model.menu_id;
    if (!at) {
        showLevel("", {});
        return;
    }
    showLevel(menu, model.menu_info.list[*at]);
}

void KXPorPrivilegeRightCell::placeClaim(double x) {
    auto frame = kLayout.at(Part::get).frame;
    frame.x = x;
    getBtn()->setFrame(frame.scaled(kit::scaleOf(kit::Canvas::portrait)));
}

void KXPorPrivilegeRightCell::placeVIPButtons(bool rechargeShown) {
    chargeBtn()->setFrame(kLayout[Part::charge].frame);
    placeClaim(rechargeShown ? kClaimBesideRecharge : kClaimAlone);
}

void KXPorPrivilegeRightCell::placeSponsorButtons() {
    placeClaim(kClaimAlone);
    buyBtn()->setFrame(kLayout[Part::buy].frame);
}

void KXPorPrivilegeRightCell::bindItemCell(KXPrivilegeChildCell& cell) {
    cell.binType(KXPrivilegeChildCell::kPortrait);
}

}  // namespace kx
