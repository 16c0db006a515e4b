/*
 * Shows one privilege level in the portrait panel, on top of a shared level view that it supplies
 * with frames and button positions. A bind stores the model, settles which level to show and
 * passes it to showLevel; the place methods are the overrides that arrange the buttons for each
 * kind of menu.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeRightCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeChildCell.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PorPrivilegeRightPart { grid, item, get, charge, buy };

constexpr kit::Style kButton{.fontName = giftpage::kTitleFont, .fontSize = 14};

// The buttons are 76 wide and start at y 342, below the grid's end at 335. Recharge covers 45 to
// 121 and the claim 140 to 216, a pair centred near 130; a single button covers 95 to 171, centred
// at 133.
const kit::Layout<PorPrivilegeRightPart> kPorPrivilegeRightLayout(
    kit::Canvas::portrait, {{PorPrivilegeRightPart::grid, {{0, 5, 262, 330}}},
                            {PorPrivilegeRightPart::item, {{0, 0, 130, 154}}},
                            {PorPrivilegeRightPart::get, {{140, 342, 76, 26}, kButton}},
                            {PorPrivilegeRightPart::charge, {{45, 342, 76, 26}, kButton}},
                            {PorPrivilegeRightPart::buy, {{95, 342, 76, 26}, kButton}}});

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
               {.grid = kPorPrivilegeRightLayout[PorPrivilegeRightPart::grid],
                .item = kPorPrivilegeRightLayout.at(PorPrivilegeRightPart::item).frame.size(),
                .get = kPorPrivilegeRightLayout[PorPrivilegeRightPart::get],
                .charge = kPorPrivilegeRightLayout[PorPrivilegeRightPart::charge],
                .buy = kPorPrivilegeRightLayout[PorPrivilegeRightPart::buy],
                .priceFontSize = 13});
}

void KXPorPrivilegeRightCell::bindViewWithPropsModel(const KXMVPropsModel& model, int64_t index, std::string menu) {
    propsmodel_ = model;
    // Comes back empty when there is no level to show; currentindex_ is then 0, which doesn't mean
    // that level 0 exists.
    const auto at = privilege::levelIndex(model, index);
    currentindex_ = at ? static_cast<int64_t>(*at) : 0;
    // Matters to direct callers only: bindLevel passes a number turned into text, which is never
    // empty.
    if (menu.empty()) menu = model.menu_id;
    if (!at) {
        // An empty level is passed on instead of just returning, so that the row doesn't go on
        // presenting the previous one.
        showLevel("", {});
        return;
    }
    showLevel(menu, model.menu_info.list[*at]);
}

// Takes x in design units and puts it in before scaling: 140 at scale 2 becomes 280.
void KXPorPrivilegeRightCell::placeClaim(double x) {
    auto frame = kPorPrivilegeRightLayout.at(PorPrivilegeRightPart::get).frame;
    frame.x = x;
    getBtn()->setFrame(frame.scaled(kit::scaleOf(kit::Canvas::portrait)));
}

void KXPorPrivilegeRightCell::placeVIPButtons(bool rechargeShown) {
    chargeBtn()->setFrame(kPorPrivilegeRightLayout[PorPrivilegeRightPart::charge].frame);
    // Set on every call, because a row that showed the recharge button before has its claim at 140
    // and must get it back to 95.
    placeClaim(rechargeShown ? kClaimBesideRecharge : kClaimAlone);
}

void KXPorPrivilegeRightCell::placeSponsorButtons() {
    // The claim and the price button take the same place. That works because
    // freeClaimBesidePrice() is false here, so the two aren't shown side by side.
    placeClaim(kClaimAlone);
    buyBtn()->setFrame(kPorPrivilegeRightLayout[PorPrivilegeRightPart::buy].frame);
}

void KXPorPrivilegeRightCell::bindItemCell(KXPrivilegeChildCell& cell) {
    cell.binType(KXPrivilegeChildCell::kPortrait);
}

}  // namespace kx
